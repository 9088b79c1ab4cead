#pragma once
// JPEG files made on the spot, for the tests of what downloads photos.
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

/// A `width` x `height` JPEG of one colour (quality 95).
std::vector<uint8_t> SolidJpeg(int width, int height, uint8_t red, uint8_t green, uint8_t blue);
/// Writes `bytes` to `path`; false when it cannot.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace testing_support
