#include "hub/document.h"

#include "runtime/display/sprite.h"

namespace hub {

std::shared_ptr<runtime::DisplayObject> createDocument(const platform::Services& services) {
    (void)services;
    auto document = std::make_shared<runtime::Sprite>();
    document->setName("root1");
    return document;
}

}  // namespace hub
