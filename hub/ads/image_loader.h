#pragma once

#include <memory>
#include <string_view>

#include "platform/http.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/display_object_container.h"

namespace hub {

// A display object that fetches a PNG and shows it from its top-left corner, fitted into a box when one is
// given. It can be put on the display before the picture has arrived; the picture appears inside it when
// it does.
class ImageLoader : public runtime::DisplayObjectContainer {
  public:
    // Pictures wider or taller than this are refused before they are decoded: decoding happens on the
    // frame loop, and a small file may claim a huge picture.
    static constexpr int MAX_WIDTH = 720;
    static constexpr int MAX_HEIGHT = 600;

    ~ImageLoader() override;

    // Drops the current picture and any fetch under way, then fetches url. Until the new picture has
    // arrived, and for good when the fetch fails (logged by Http), there is no picture.
    void load(std::string_view url);
    // From now on the picture is scaled down (never up) to fit width x height, keeping its shape, and
    // centred in that box from the loader's origin, so it never spills over what lies around its holder.
    // 0 x 0 shows it at its own size.
    void fitInto(double width, double height);

    bool isLoading() const { return _request != 0; }
    // The picture shown; null when there is none.
    const std::shared_ptr<runtime::Bitmap>& picture() const { return _picture; }

  private:
    void dropPicture();
    void layOut();

    platform::HttpRequestId _request = 0;
    std::shared_ptr<runtime::Bitmap> _picture;
    double _boxWidth = 0;
    double _boxHeight = 0;
};

}  // namespace hub
