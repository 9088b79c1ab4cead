/*
 * Compresses an RGBA picture to a JPEG in memory through libjpeg, one row at a time, leaving out
 * the alpha byte. libjpeg grows its own malloc buffer while rows are written, and the finished
 * bytes are copied to the caller at the end. A fatal error jumps back to setjmp, and failures
 * leave the caller's vector empty.
 */
#include "platform/services/JpegEncoder.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "platform/services/JpegErrorTrap.hpp"

namespace services {

namespace {

bool Fail(std::vector<uint8_t>& out, std::string* error, std::string why) {
    out.clear();
    if (error) *error = std::move(why);
    return false;
}

} // namespace

bool JpegEncoder::Encode(const TexturePixels& texture, std::vector<uint8_t>& out, int quality, std::string* error) {
    // The byte count must match the sides exactly, 16 for a 2 x 2 picture; with fewer, the row
    // loop would read past the end.
    if (texture.IsEmpty() || texture.pixels.size() != static_cast<size_t>(texture.width) * texture.height * 4)
        return Fail(out, error, "JPEG: no picture to encode");
    // Nothing with a destructor may live between setjmp and the jump: the
    // output buffer and the row come from malloc and libjpeg's pool.
    jpeg_compress_struct info{};
    jpeg::ErrorTrap trap{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    info.err = jpeg::Install(trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return Fail(out, error, std::string("JPEG: ") + trap.message);
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(texture.width);
    info.image_height = static_cast<JDIMENSION>(texture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its settings from in_color_space, so the input fields are set first. It also sets
    // the default quality, so the caller's quality has to come after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&info, TRUE);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.image_width * 3, 1);
    const uint8_t* source = texture.pixels.data();
    while (info.next_scanline < info.image_height) {
        // next_scanline is moved on by jpeg_write_scanlines, so it serves as both the loop counter
        // and the source row.
        const uint8_t* line = source + static_cast<size_t>(info.next_scanline) * texture.width * 4;
        for (int x = 0; x < texture.width; ++x) {
            row[0][x * 3 + 0] = line[x * 4 + 0];
            row[0][x * 3 + 1] = line[x * 4 + 1];
            row[0][x * 3 + 2] = line[x * 4 + 2];
        }
        jpeg_write_scanlines(&info, row, 1);
    }
    // Writes out the last bytes and sets buffer and size to the finished file, so the copy has to
    // wait for it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    out.assign(buffer, buffer + size);
    std::free(buffer);
    return true;
}

} // namespace services
