#pragma once
// PNG files through libpng: screenshots out, content pictures in.
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

/// 8-bit RGBA pixels, rows top to bottom.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 4

    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

class PngFile {
public:
    /// Writes `image` to `path` (via a temporary file, so a failed write never
    /// leaves half a picture). False, with the reason logged, on failure.
    static bool Write(const std::string& path, const RgbaImage& image);
    /// Reads any PNG as RGBA; false (logged) when the file is missing or not a PNG.
    static bool Read(const std::string& path, RgbaImage& out);
};

} // namespace desktop
