#pragma once
// JPEG pictures (downloaded profile photos) to RGBA pixels, through libjpeg.
// Downloads are outside input: a corrupt or truncated file is refused with a
// reason, never a crash, and pictures larger than kMaxSide on a side are
// refused before any pixel memory is taken.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/services/TextureStore.hpp"

namespace services {

class JpegDecoder {
public:
    /// Largest width or height accepted, in pixels.
    static constexpr int kMaxSide = 4096;

    /// Decodes `size` bytes of a JPEG file into `out` (grey and CMYK pictures
    /// come out as RGBA too). False, `error` saying why and `out` untouched, when it cannot.
    static bool Decode(const uint8_t* data, size_t size, TexturePixels& out, std::string* error = nullptr);
};

} // namespace services
