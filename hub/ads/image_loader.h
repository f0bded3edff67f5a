#pragma once

#include <memory>
#include <string_view>

#include "platform/http.h"
#include "runtime/display/bitmap.h"
#include "runtime/display/display_object_container.h"

namespace hub {

// A display object that fetches a PNG and shows it at its natural size from its top-left corner. It can
// be put on the display before the picture has arrived; the picture appears inside it when it does.
class ImageLoader : public runtime::DisplayObjectContainer {
  public:
    ~ImageLoader() override;

    // Drops the current picture and any fetch under way, then fetches url. Until the new picture has
    // arrived, and for good when the fetch fails (logged by Http), there is no picture.
    void load(std::string_view url);

    bool isLoading() const { return _request != 0; }
    // The picture shown; null when there is none.
    const std::shared_ptr<runtime::Bitmap>& picture() const { return _picture; }

  private:
    void dropPicture();
    platform::HttpRequestId _request = 0;
    std::shared_ptr<runtime::Bitmap> _picture;
};

}  // namespace hub
