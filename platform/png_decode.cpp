/*
 * Turns PNG bytes in memory into a bitmap with tightly packed rows, or into a short reason for
 * failing. The signature and the header's size are checked by hand first; only then does cairo
 * decode, pulling the bytes through a read callback that keeps its place in a small cursor. The
 * pixels are copied out, so the surface is destroyed on every path that made one.
 */
#include "platform/png_decode.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

std::uint32_t readBigEndian(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

struct PngReader {
    std::string_view bytes;
    std::size_t at = 0;
};

cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    // `at` never passes the size, so the subtraction cannot wrap. A request for more than is left
    // fails without copying.
    if (reader->bytes.size() - reader->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data() + reader->at, length);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

PngDecoding decodePng(std::string_view bytes, std::uint32_t maxWidth, std::uint32_t maxHeight) {
    static constexpr unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto* raw = reinterpret_cast<const unsigned char*>(bytes.data());
    // 33 bytes hold the signature (8) and the whole IHDR chunk (4 + 4 + 13 + 4), so the reads at
    // 12, 16 and 20 stay in range.
    if (bytes.size() < 33 || std::memcmp(raw, SIGNATURE, 8) != 0 || std::memcmp(raw + 12, "IHDR", 4) != 0)
        return std::string("not a PNG");
    std::uint32_t width = readBigEndian(raw + 16), height = readBigEndian(raw + 20);
    if (width == 0 || height == 0 || width > maxWidth || height > maxHeight)
        return "PNG of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels is out of bounds";

    PngReader reader{bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPng, &reader);
    // On failure cairo returns a surface in an error state, not null, and that one must be
    // destroyed too.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        std::string what = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return "PNG does not decode: " + what;
    }
    cairo_surface_flush(surface);
    auto bitmap = std::make_shared<runtime::BitmapData>();
    bitmap->width = cairo_image_surface_get_width(surface);
    bitmap->height = cairo_image_surface_get_height(surface);
    cairo_format_t format = cairo_image_surface_get_format(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    bitmap->pixels.resize(std::size_t(bitmap->width) * bitmap->height);
    for (int y = 0; y < bitmap->height; ++y) {
        std::uint32_t* row = bitmap->pixels.data() + std::size_t(y) * bitmap->width;
        if (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24) {
            // The stride may exceed width * 4, so rows are copied one by one.
            std::memcpy(row, data + std::size_t(y) * stride, std::size_t(bitmap->width) * 4);
            // RGB24 leaves the top byte undefined; it is made opaque, so 0x00336699 becomes
            // 0xFF336699.
            if (format == CAIRO_FORMAT_RGB24)
                for (int x = 0; x < bitmap->width; ++x) row[x] |= 0xFF000000u;
        } else {
            cairo_surface_destroy(surface);
            return std::string("PNG decodes to an unexpected pixel format");
        }
    }
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace platform
