/*
 * Writes and reads 8-bit RGBA pictures through libpng, whose errors jump back to a setjmp point
 * instead of returning. Both directions hand libpng a local string as its error pointer, where the
 * handler leaves the message for the log. Writing goes to a temporary file that is renamed to the
 * target only after the rows and the flush succeed. Reading fills a private image and moves it out
 * at the end, so a failed read leaves the caller's image as it was.
 */
#include "platform/desktop/PngFile.hpp"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/engine/Log.hpp"

namespace desktop {
namespace {

struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// libpng reports errors by longjmp; keep the message for the log.
void OnPngError(png_structp png, png_const_charp message) {
    // The text is copied before the jump because libpng requires that an error handler does not
    // return.
    if (auto* text = static_cast<std::string*>(png_get_error_ptr(png))) *text = message ? message : "libpng error";
    png_longjmp(png, 1);
}
// Warnings are dropped, since libpng carries on after them.
void OnPngWarning(png_structp, png_const_charp) {}

// Relies on Write having checked that the pixels cover width * height * 4 bytes. It can return
// false with an empty error when libpng's structures cannot be created.
bool WriteRows(FILE* file, const RgbaImage& image, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Built before setjmp, so the jump back skips no constructor and the list is freed normally on
    // return.
    std::vector<png_bytep> rows(static_cast<size_t>(image.height));
    // Rows point into the image itself: at 10 pixels wide, row 2 starts at byte 80. The const is
    // cast away for libpng's signature; writing only reads them.
    for (int y = 0; y < image.height; ++y)
        rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.pixels.data() + static_cast<size_t>(y) * image.width * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are written while the game runs: favour speed over size.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool PngFile::Write(const std::string& path, const RgbaImage& image) {
    // The product is taken in size_t so large sizes do not overflow int. Surplus pixels are
    // accepted; too few would be read past their end.
    if (image.IsEmpty() || image.pixels.size() < static_cast<size_t>(image.width) * image.height * 4) {
        engine::Log::Error("Screenshot: no picture to write to " + path);
        return false;
    }
    const std::string temp = path + ".part";
    std::string error;
    bool ok = false;
    {
        // This scope closes the file before the rename, which Windows refuses for a file still
        // open this way.
        FilePtr file(std::fopen(temp.c_str(), "wb"));
        if (!file) {
            engine::Log::Error("PNG: cannot create " + temp);
            return false;
        }
        ok = WriteRows(file.get(), image, error);
        // Buffered writes may fail only now, for example on a full disk. The flush runs even when
        // the rows failed, and either failure counts.
        ok = std::fflush(file.get()) == 0 && ok;
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) {
        // Reusing ec means a failed removal is ignored; the write has already failed.
        std::filesystem::remove(temp, ec);
        engine::Log::Error("PNG: cannot write " + path + (error.empty() ? "" : ": " + error));
        return false;
    }
    return true;
}

bool PngFile::Read(const std::string& path, RgbaImage& out) {
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        engine::Log::Warning("PNG: cannot open " + path);
        return false;
    }
    png_byte signature[8] = {};
    if (std::fread(signature, 1, 8, file.get()) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        engine::Log::Warning("PNG: not a PNG file: " + path);
        return false;
    }
    std::string error;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // Held on the heap: locals changed after setjmp are unreliable after a longjmp.
    struct ReadState {
        RgbaImage image;
        std::vector<png_bytep> rows;
    };
    // Allocated before setjmp, so the pointer itself does not change afterwards.
    const auto state = std::make_unique<ReadState>();
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        engine::Log::Warning("PNG: cannot read " + path + ": " + error);
        return false;
    }
    png_init_io(png, file.get());
    // The signature check above already consumed these eight bytes.
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info);
    const png_uint_32 h = png_get_image_height(png, info);
    // png_error goes through OnPngError to the setjmp branch above. The limit caps the pixel
    // buffer at 16384 * 16384 * 4 bytes, or 1 GiB.
    if (w == 0 || h == 0 || w > 16384 || h > 16384) png_error(png, "unsupported picture size");
    // Whatever the stored format, hand back 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Applies only to pictures that still lack alpha after the expansion; they become opaque.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Makes the row size reflect the conversions, so the check below can confirm four bytes per
    // pixel before the buffer is sized.
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "unexpected pixel layout");
    state->image.width = static_cast<int>(w);
    state->image.height = static_cast<int>(h);
    state->image.pixels.resize(static_cast<size_t>(w) * h * 4);
    state->rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) state->rows[y] = state->image.pixels.data() + static_cast<size_t>(y) * w * 4;
    png_read_image(png, state->rows.data());
    // An error after the pixels still fails the read, before out is touched.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    out = std::move(state->image);
    return true;
}

} // namespace desktop
