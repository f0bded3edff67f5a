#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "runtime/core/clock.h"
#include "runtime/display/sprite.h"
#include "runtime/text/text_field.h"

namespace platform::desktop_ui {

// Empty for an object that no shared_ptr owns (shared_from_this would throw).
template <class T>
std::weak_ptr<T> weakSelf(T* self) {
    return std::static_pointer_cast<T>(self->weak_from_this().lock());
}

// Service completions belong to the app, not to the module that happened to be current.
runtime::TaskId postOnApp(double delayMs, std::function<void()> fn);

struct Size {
    double width;
    double height;
};
// The stage size of the overlay layer (the default stage size while it is off the stage).
Size stageSize(const runtime::DisplayObject& layer);
// Keeps the overlay above everything the app added to its parent since.
void raise(runtime::DisplayObject& layer);

struct LabelDef {
    double width = 100;
    double height = 30;
    double size = 20;
    std::uint32_t color = 0x202020;
    bool bold = false;
    runtime::TextAlign align = runtime::TextAlign::Center;
    bool wrap = false;
};
std::shared_ptr<runtime::TextField> makeLabel(std::string_view text, const LabelDef& def);
// A filled rectangle that is the target of touches anywhere on it, the label included.
std::shared_ptr<runtime::Sprite> makeButton(std::string_view name, std::string_view label, double width,
                                            double height);
// A dimmed sheet over the whole stage that swallows every touch meant for what lies beneath.
std::shared_ptr<runtime::Sprite> makeBackdrop(Size stage, double alpha);

}  // namespace platform::desktop_ui
