/*
 * Encodes a small gradient as JPEG, decodes it again and compares the size exactly but the colours
 * within a tolerance, since the format is lossy. A second test checks that textures without enough
 * pixel data are refused.
 */
#include <gtest/gtest.h>

#include "platform/services/JpegDecoder.hpp"
#include "platform/services/JpegEncoder.hpp"

namespace {

services::TexturePixels Gradient(int width, int height) {
    // Both sides must be at least 2, because the ramps below divide by width - 1 and height - 1;
    // that divisor makes the last column and row reach exactly 255.
    services::TexturePixels texture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &texture.pixels[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / (width - 1));
            p[1] = 128;
            p[2] = static_cast<uint8_t>(y * 255 / (height - 1));
            p[3] = 255;
        }
    return texture;
}

TEST(JpegEncoder, AnEncodedPictureDecodesToTheSameSizeAndCloseColours) {
    const services::TexturePixels source = Gradient(40, 24);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(services::JpegEncoder::Encode(source, bytes, 95));
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    services::TexturePixels decoded;
    ASSERT_TRUE(services::JpegDecoder::Decode(bytes.data(), bytes.size(), decoded));
    EXPECT_EQ(decoded.width, 40);
    EXPECT_EQ(decoded.height, 24);
    // The last pixel, (23 * 40 + 39) * 4 = 3836, where red and blue both peak at 255.
    const size_t corner = (static_cast<size_t>(23) * 40 + 39) * 4;
    EXPECT_NEAR(decoded.pixels[corner + 0], 255, 12);
    EXPECT_NEAR(decoded.pixels[corner + 2], 255, 12);
    EXPECT_NEAR(decoded.pixels[1], 128, 12);
}

TEST(JpegEncoder, AnEmptyOrMalformedTextureIsRefused) {
    // Filled beforehand to show that a refusal clears old output.
    std::vector<uint8_t> bytes{1, 2, 3};
    std::string error;
    EXPECT_FALSE(services::JpegEncoder::Encode({}, bytes, 75, &error));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(error.empty());
    services::TexturePixels shortRows{4, 4, std::vector<uint8_t>(10)};
    EXPECT_FALSE(services::JpegEncoder::Encode(shortRows, bytes));
}

} // namespace
