/*
 * Decodes a JPEG held in memory to RGBA, one row at a time, through libjpeg. The order is header,
 * size check, choice of output colours, then rows into a local picture, which is moved to the
 * caller only once the whole file has gone through without a warning. Fatal libjpeg errors come
 * back as a second return from setjmp, so the clean-up is repeated on each way out.
 */
#include "platform/services/JpegDecoder.hpp"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "platform/services/JpegErrorTrap.hpp"

namespace services {

namespace {

bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

} // namespace

bool JpegDecoder::Decode(const uint8_t* data, size_t size, TexturePixels& out, std::string* error) {
    if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8) return Fail(error, "not a JPEG file");
    // A jump back to setjmp must not leave the scope of any C++ object: the
    // picture is declared first and the row buffer comes from libjpeg's own pool.
    TexturePixels decoded;
    // Zeroed so that jpeg_destroy_decompress finds no memory manager and does nothing if creation
    // itself fails. The error manager is likewise set before creation, which may already need it.
    jpeg_decompress_struct info{};
    jpeg::ErrorTrap trap{};
    info.err = jpeg::Install(trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return Fail(error, std::string("JPEG: ") + trap.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    const JDIMENSION width = info.image_width, height = info.image_height;
    // A picture of 4096 x 4096 still passes and takes 4096 * 4096 * 4 bytes, 64 MiB of pixels.
    if (width > JDIMENSION(kMaxSide) || height > JDIMENSION(kMaxSide)) {
        jpeg_destroy_decompress(&info);
        return Fail(error, "JPEG: " + std::to_string(width) + " x " + std::to_string(height) +
                               " pixels is larger than " + std::to_string(kMaxSide) + " on a side");
    }
    // libjpeg converts YCCK to CMYK but not to RGB, so both are asked for as CMYK and brought to
    // RGB in the row loop.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : info.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&info);
    const int channels = info.output_components;
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * JDIMENSION(channels), 1);
    decoded.width = static_cast<int>(info.output_width);
    decoded.height = static_cast<int>(info.output_height);
    // Filling with 255 makes the picture opaque; the loop below writes only the three colour
    // bytes.
    decoded.pixels.assign(size_t(decoded.width) * size_t(decoded.height) * 4, 255);
    while (info.output_scanline < info.output_height) {
        const size_t y = info.output_scanline;
        jpeg_read_scanlines(&info, row, 1);
        uint8_t* dst = decoded.pixels.data() + y * size_t(decoded.width) * 4;
        const JSAMPLE* src = row[0];
        for (int x = 0; x < decoded.width; ++x, dst += 4, src += channels) {
            // With 200 in src[0] and 128 in src[3] the red is 200 * 128 / 255 = 100; a src[3] of
            // 0, full black ink, gives black.
            if (channels == 4) {
                // libjpeg hands Adobe CMYK inverted: each value is already 255 - ink.
                dst[0] = static_cast<uint8_t>(src[0] * src[3] / 255);
                dst[1] = static_cast<uint8_t>(src[1] * src[3] / 255);
                dst[2] = static_cast<uint8_t>(src[2] * src[3] / 255);
            } else if (channels == 3) {
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
            } else {
                dst[0] = dst[1] = dst[2] = src[0];
            }
        }
    }
    jpeg_finish_decompress(&info);
    // Read after finishing, because libjpeg reads on to the end marker there and may still count a
    // warning.
    const bool damaged = trap.manager.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    // A cut-off download decodes with grey where the data stopped: not a picture to show.
    if (damaged) return Fail(error, "JPEG: the data is damaged or incomplete");
    out = std::move(decoded);
    return true;
}

} // namespace services
