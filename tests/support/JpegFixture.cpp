/*
 * Builds a one-colour JPEG in memory with libjpeg and writes byte buffers to disk, so tests need
 * no image files of their own.
 */
#include "tests/support/JpegFixture.hpp"

#include <cstdio>
#include <fstream>

#include <jpeglib.h>

namespace testing_support {

std::vector<uint8_t> SolidJpeg(int width, int height, uint8_t red, uint8_t green, uint8_t blue) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from null makes jpeg_mem_dest allocate the buffer itself and replace it with a
    // larger one as the output grows.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it must be set before this call, and the quality
    // after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[size_t(x) * 3] = red;
        row[size_t(x) * 3 + 1] = green;
        row[size_t(x) * 3 + 2] = blue;
    }
    // The same row serves for each scanline; jpeg_write_scanlines advances next_scanline, which
    // ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // libjpeg leaves the memory buffer to the caller, hence the copy here and the free below.
    std::vector<uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace testing_support
