#include "hub/ads/image_loader.h"

#include "runtime/core/scope.h"

namespace hub {

ImageLoader::~ImageLoader() {
    if (_request) platform::Http::cancel(_request);
}

void ImageLoader::load(std::string_view url) {
    if (_request) platform::Http::cancel(_request);
    _request = 0;
    dropPicture();
    std::weak_ptr<ImageLoader> weak = std::static_pointer_cast<ImageLoader>(shared_from_this());
    // The picture belongs to the app, not to a module that happens to be running.
    runtime::ScopeGuard app(0);
    _request = platform::Http::loadImage(
        url,
        [weak](std::shared_ptr<runtime::BitmapData> data) {
            auto self = weak.lock();
            if (!self) return;
            self->_request = 0;
            self->_picture = std::make_shared<runtime::Bitmap>(std::move(data));
            self->addChild(self->_picture);
        },
        [weak](const platform::HttpError&) {
            if (auto self = weak.lock()) self->_request = 0;
        });
}

void ImageLoader::dropPicture() {
    if (!_picture) return;
    removeChild(_picture.get());
    _picture.reset();
}

}  // namespace hub
