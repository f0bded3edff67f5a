/*
 * Fetches one picture at a time and shows it as a child, scaled and centred in an optional box.
 * load cancels the running request and drops the old picture before it starts the next. layOut
 * runs both when a picture arrives and when the box changes, so the two may come in either order.
 */
#include "hub/ads/image_loader.h"

#include <algorithm>

#include "runtime/core/scope.h"

namespace hub {

ImageLoader::~ImageLoader() {
    if (_request) platform::Http::cancel(_request);
}

void ImageLoader::load(std::string_view url) {
    if (_request) platform::Http::cancel(_request);
    _request = 0;
    dropPicture();
    // The callbacks hold a weak pointer, so a slow fetch does not keep a discarded loader alive.
    // shared_from_this requires the loader to be owned by a shared_ptr already.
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
            self->layOut();
            self->addChild(self->_picture);
        },
        [weak](const platform::HttpError&) {
            if (auto self = weak.lock()) self->_request = 0;
        },
        {.timeoutMs = 15000,
         .maxBytes = 4 * 1024 * 1024,
         .maxImageWidth = MAX_WIDTH,
         .maxImageHeight = MAX_HEIGHT});
}

void ImageLoader::fitInto(double width, double height) {
    _boxWidth = std::max(0.0, width);
    _boxHeight = std::max(0.0, height);
    layOut();
}

void ImageLoader::layOut() {
    if (!_picture) return;
    const auto& data = _picture->bitmapData();
    double w = data ? data->width : 0, h = data ? data->height : 0;
    double scale = 1;
    if (_boxWidth > 0 && _boxHeight > 0 && w > 0 && h > 0)
        scale = std::min({1.0, _boxWidth / w, _boxHeight / h});
    _picture->setScaleX(scale);
    _picture->setScaleY(scale);
    _picture->setX(_boxWidth > 0 ? (_boxWidth - w * scale) / 2 : 0);
    _picture->setY(_boxHeight > 0 ? (_boxHeight - h * scale) / 2 : 0);
}

void ImageLoader::dropPicture() {
    if (!_picture) return;
    removeChild(_picture.get());
    _picture.reset();
}

}  // namespace hub
