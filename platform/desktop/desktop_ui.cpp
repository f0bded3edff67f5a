/*
 * Gives the desktop's own screens their common parts: calls posted to the app's scope, the stage
 * size, the raising of a layer, and the building of labels, buttons and backdrops. Nothing here
 * keeps state. The builders return objects without a parent, which the caller has to add and
 * place.
 */
#include "platform/desktop/desktop_ui_internal.h"

#include "runtime/core/clock.h"
#include "runtime/core/scope.h"
#include "runtime/display/stage.h"

namespace platform::desktop_ui {

runtime::TaskId postOnApp(double delayMs, std::function<void()> fn) {
    // The guard has to stand before callLater(), which files the task under the scope current at
    // that moment. It ends with this function, so the caller's scope comes back.
    runtime::ScopeGuard app(0);
    return runtime::clock().callLater(delayMs, std::move(fn));
}

Size stageSize(const runtime::DisplayObject& layer) {
    if (const runtime::Stage* s = layer.stage()) return {double(s->stageWidth()), double(s->stageHeight())};
    return {double(runtime::Stage::WIDTH), double(runtime::Stage::HEIGHT)};
}

void raise(runtime::DisplayObject& layer) {
    auto* parent = layer.parent();
    // With five children the top index is 4: a layer already there is left alone, one at 2 moves
    // to 4. A layer without a parent is skipped.
    if (parent && parent->getChildIndex(&layer) != parent->numChildren() - 1)
        parent->setChildIndex(&layer, parent->numChildren() - 1);
}

std::shared_ptr<runtime::TextField> makeLabel(std::string_view text, const LabelDef& def) {
    auto field = std::make_shared<runtime::TextField>();
    runtime::TextFormat format;
    format.size = def.size;
    format.color = def.color;
    format.bold = def.bold;
    format.align = def.align;
    field->setDefaultTextFormat(format);
    field->setBoxSize(def.width, def.height);
    field->setMultiline(def.wrap);
    field->setWordWrap(def.wrap);
    field->setSelectable(false);
    // The label takes no touches itself, so it does not get in the way of what it is drawn on.
    field->setMouseEnabled(false);
    field->setText(text);
    return field;
}

std::shared_ptr<runtime::Sprite> makeButton(std::string_view name, std::string_view label, double width,
                                            double height) {
    auto button = std::make_shared<runtime::Sprite>();
    button->setName(name);
    button->graphics().lineStyle(2, 0x3060a0);
    button->graphics().beginFill(0xe8eef8);
    button->graphics().drawRoundRect(0, 0, width, height, 12, 12);
    button->graphics().endFill();
    auto text =
        makeLabel(label, {.width = width, .height = height, .size = 20, .color = 0x1a3a6a, .bold = true});
    // Moves the text down towards the middle: a height of 60 gives y = 17.
    text->setY((height - 26) / 2);
    text->setName("label");
    button->addChild(text);
    button->setMouseChildren(false);
    return button;
}

std::shared_ptr<runtime::Sprite> makeBackdrop(Size stage, double alpha) {
    auto sheet = std::make_shared<runtime::Sprite>();
    sheet->setName("backdrop");
    sheet->graphics().beginFill(0x000000, alpha);
    // Drawn once, for the size passed in; the sheet does not follow a later change of the stage.
    sheet->graphics().drawRect(0, 0, stage.width, stage.height);
    sheet->graphics().endFill();
    return sheet;
}

}  // namespace platform::desktop_ui
