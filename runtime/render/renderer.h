#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/bitmap.h"
#include "runtime/display/display_object.h"
#include "runtime/display/stage.h"

namespace runtime {

struct RenderOptions {
    int width = Stage::WIDTH;
    int height = Stage::HEIGHT;
    std::uint32_t background = 0xFFFFFF;  // opaque RGB
    // Redraw only what changed since the last render of the same root; false redraws every frame whole.
    bool damageTracking = true;
};

// A rectangle of whole image pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool isEmpty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// Draws display lists into an image of its own. Objects with alpha below 1 are composited as a group;
// invisible objects and their children are skipped. Text layouts are cached by their fields.
//
// Rendering the same root again redraws only the pixels that can have changed: the old and new places of
// every piece of art whose transform, alpha, content or stacking changed, and of what appeared or went.
// The image always equals a whole redraw; a render where nothing changed draws nothing.
class Renderer {
  public:
    explicit Renderer(const RenderOptions& options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    void setBackground(std::uint32_t rgb) { _background = rgb; }

    // Clears to the background and draws the object with its children where it stands on the stage (its
    // concatenated transform); the alpha and visibility of its ancestors are not applied.
    void render(const DisplayObject& root);
    // The rectangles the last render redrew (together every pixel that changed); empty when none did.
    const std::vector<PixelRect>& damage() const;
    // Pixels of still art kept drawn for later frames.
    std::size_t cachedPixels() const;
    // Clears and draws the object alone, its bounds scaled (keeping proportions) and centred to fit the image
    // inside the margin; its own position, scale and rotation are replaced, its alpha is kept.
    void renderFitted(const DisplayObject& object, double margin = 0);

    // The image: rows of stride() bytes of premultiplied ARGB32 words (SDL_PIXELFORMAT_ARGB8888). Valid until
    // the next render and while the renderer lives.
    const std::uint32_t* pixels() const;
    int stride() const;                       // bytes
    std::uint32_t pixel(int x, int y) const;  // 0xAARRGGBB as stored; 0 outside the image
    BitmapData image() const;
    // Returns false (and logs) when the file cannot be written.
    bool writePng(std::string_view path) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    int _width;
    int _height;
    std::uint32_t _background;
};

// One-shot forms: render to a PNG file; false (logged) when it cannot be written.
bool renderToPng(const DisplayObject& root, std::string_view path, const RenderOptions& options = {});
// The object alone fitted into width x height on white, as the art preview shows it.
bool renderObjectToPng(const DisplayObject& object, int width, int height, std::string_view path);

}  // namespace runtime
