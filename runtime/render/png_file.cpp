/*
 * Writes and reads PNG files through Cairo, with images held in memory as rows of 32-bit ARGB
 * pixels without padding. Both directions wrap the image's own pixel vector in a Cairo surface
 * instead of copying it, so the vector must stay in place until that surface is destroyed.
 * Failures are logged and reported through the return value.
 */
#include "runtime/render/png_file.h"

#include <cairo.h>

#include <algorithm>
#include <string>

#include "runtime/core/log.h"

namespace runtime {

bool writePng(const BitmapData& image, std::string_view path) {
    std::string file(path);
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < std::size_t(image.width) * std::size_t(image.height)) {
        log("png: " + file + ": write: image has no pixels or too few for its size; nothing written");
        return false;
    }
    // Cairo only reads the pixels here.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
    cairo_surface_t* s = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width,
                                                             image.height, image.width * 4);
    // Cairo returns a surface object even on failure, with the error in its status, so it can be
    // checked and destroyed on every path.
    cairo_status_t status = cairo_surface_status(s);
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    log("png: " + file + ": write: " + cairo_status_to_string(status) + "; nothing written");
    return false;
}

std::optional<BitmapData> readPng(std::string_view path) {
    std::string file(path);
    cairo_surface_t* src = cairo_image_surface_create_from_png(file.c_str());
    cairo_status_t status = cairo_surface_status(src);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(src);
        log("png: " + file + ": read: " + cairo_status_to_string(status) + "; no image");
        return std::nullopt;
    }
    // Opaque files come back as RGB24; painting onto ARGB32 gives every file the same layout.
    int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    BitmapData out{w, h, std::vector<std::uint32_t>(std::size_t(w) * std::size_t(h))};
    cairo_surface_t* dst = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(out.pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* cr = cairo_create(dst);
    // Replaces the target pixels, alpha included, instead of blending over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Makes Cairo finish any pending drawing into out.pixels before the vector is used directly.
    cairo_surface_flush(dst);
    cairo_surface_destroy(dst);
    cairo_surface_destroy(src);
    return out;
}

}  // namespace runtime
