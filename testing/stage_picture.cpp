/*
 * Fills a pixel buffer of the stage's size with the stage colour, and writes such a buffer to a
 * PNG file through cairo. A picture has to be drawn before it is written, since one without a size
 * is refused.
 */
#include "testing/stage_picture.h"

#include <cairo.h>

#include <string>

#include "runtime/core/log.h"

namespace testing {

namespace {
// Fully opaque, so the premultiplied alpha of cairo's ARGB32 format leaves the colour unchanged.
constexpr std::uint32_t STAGE_COLOR = 0xFFFFFFFF;
}

void drawStage(const runtime::Stage& stage, StagePicture& picture) {
    int w = stage.stageWidth();
    int h = stage.stageHeight();
    if (picture.width != w || picture.height != h) {
        picture.width = w;
        picture.height = h;
        picture.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), STAGE_COLOR);
    }
    // The display list's own drawing comes with the renderer; until then the stage shows its colour.
    std::fill(picture.pixels.begin(), picture.pixels.end(), STAGE_COLOR);
}

bool writePng(const StagePicture& picture, const std::filesystem::path& file) {
    if (picture.width <= 0 || picture.height <= 0) {
        runtime::log("screenshot: " + file.string() + ": nothing drawn yet; wrote nothing");
        return false;
    }
    // Cairo wants a mutable pointer and borrows the pixels without copying, so the picture must
    // outlive the surface. A row takes 4 bytes a pixel: 1280 pixels make a stride of 5120.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data()));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, picture.width,
                                                                   picture.height, picture.width * 4);
    cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    // Released before the status is looked at, so success and failure both free it.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        runtime::log("screenshot: " + file.string() + ": write: " + cairo_status_to_string(status) +
                     "; wrote nothing");
        return false;
    }
    return true;
}

}  // namespace testing
