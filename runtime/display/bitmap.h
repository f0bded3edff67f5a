#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/display/display_object.h"

namespace runtime {

// Pixels as cairo's ARGB32 wants them: premultiplied alpha, native-endian 32-bit words, row after row.
struct BitmapData {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Shows a bitmap at its natural size from its top-left corner.
class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr) : _data(std::move(data)) {}
    const std::shared_ptr<const BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(std::shared_ptr<const BitmapData> data) {
        if (data != _data) markDisplayChanged();
        _data = std::move(data);
    }
    bool smoothing = true;  // read as the bitmap is drawn; set it before it shows

    bool isInteractive() const override { return false; }
    Rect localBounds() const override {
        return _data ? Rect{0, 0, double(_data->width), double(_data->height)} : Rect{};
    }
    bool hitTestOwn(Point local) const override { return localBounds().contains(local.x, local.y); }

  private:
    std::shared_ptr<const BitmapData> _data;
};

}  // namespace runtime
