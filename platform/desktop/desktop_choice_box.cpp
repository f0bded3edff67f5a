/*
 * Draws a drop-down box and manages the list it opens outside itself, in the overlay or, without
 * one, on the stage. A tap on the box toggles the list; a tap on a row goes to choose(), which
 * closes the list, stores the index and reports a change. Every setter ends in redraw(), so the
 * drawing follows the state. _list doubles as the open flag, and a file-wide weak pointer
 * remembers the box opened last so that closeOpenList() can reach it without knowing it.
 */
#include "platform/desktop/desktop_choice_box.h"

#include <string>

#include "platform/desktop/desktop_ui_internal.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"

namespace platform {

std::shared_ptr<DesktopChoiceBox> DesktopChoiceBox::create(std::shared_ptr<runtime::Sprite> overlay) {
    auto box = std::make_shared<DesktopChoiceBox>(std::move(overlay));
    // Runs after make_shared, because a weak pointer to the box can only be had once a shared_ptr
    // owns it.
    box->init();
    return box;
}

DesktopChoiceBox::DesktopChoiceBox(std::shared_ptr<runtime::Sprite> overlay) : _overlay(overlay) {}

DesktopChoiceBox::~DesktopChoiceBox() {
    // The list is a child of the overlay or stage, not of the box, so it would stay on screen
    // after the box is gone.
    if (_list && _list->parent()) _list->parent()->removeChild(_list.get());
}

void DesktopChoiceBox::init() {
    _label = desktop_ui::makeLabel(
        "", {.width = _width - 40, .height = _height, .size = 20, .align = runtime::TextAlign::Left});
    _label->setName("label");
    _label->setX(10);
    addChild(_label);
    // The label is no touch target of its own, so a tap on the text has the box as target and
    // passes the check in the listener below.
    setMouseChildren(false);
    // The listeners are stored in the box itself; a strong pointer in them would keep the box
    // alive for ever.
    std::weak_ptr<DesktopChoiceBox> weak = desktop_ui::weakSelf(this);
    // Taps on the rows of a list opened inside the box bubble up here; they are not taps on the box.
    addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::Listener([weak](runtime::Event& e) {
                         auto self = weak.lock();
                         if (!self || e.target() != self.get()) return;
                         self->isOpen() ? self->closeList() : self->openList();
                     }));
    // A list left open over a form that went away would block the stage for good.
    addEventListener(runtime::Event::REMOVED_FROM_STAGE, runtime::Listener([weak](runtime::Event& e) {
                         if (auto self = weak.lock(); self && e.target() == self.get()) self->closeList();
                     }));
    redraw();
}

void DesktopChoiceBox::setPrompt(std::string_view prompt) {
    _prompt = prompt;
    redraw();
}

void DesktopChoiceBox::setItems(std::vector<std::string> items) {
    // The open rows carry indices into the old items, so the list goes before the items are
    // replaced.
    closeList();
    _items = std::move(items);
    _selected = -1;
    redraw();
}

void DesktopChoiceBox::setSelectedIndex(int index) {
    // Anything out of range means no choice: with 3 items, 3 and -5 both become -1. No CHANGE is
    // sent from here; only choose() sends it.
    _selected = index >= 0 && index < static_cast<int>(_items.size()) ? index : -1;
    redraw();
}

void DesktopChoiceBox::setSize(double width, double height) {
    // At least 40 wide, so the label width of _width - 40 in redraw() cannot fall below zero.
    _width = width > 40 ? width : 40;
    _height = height > 20 ? height : 20;
    redraw();
}

const std::string& DesktopChoiceBox::shownText() const {
    // The index is valid here because setItems() resets it and setSelectedIndex() checks it
    // against the current items.
    return _selected >= 0 ? _items[static_cast<std::size_t>(_selected)] : _prompt;
}

void DesktopChoiceBox::redraw() {
    auto& g = graphics();
    g.clear();
    g.lineStyle(2, 0x606060);
    g.beginFill(0xffffff);
    g.drawRect(0, 0, _width, _height);
    g.endFill();
    g.lineStyle(0);
    g.beginFill(0x404040);  // the drop-down arrow
    g.drawPolygon(
        {{_width - 28, _height / 2 - 5}, {_width - 12, _height / 2 - 5}, {_width - 20, _height / 2 + 5}});
    g.endFill();
    if (!_label) return;
    _label->setBoxSize(_width - 40, _height);
    _label->setY((_height - 26) / 2);
    runtime::TextFormat format;
    format.color = _selected >= 0 ? 0x202020u : 0x808080u;  // the prompt is grey
    _label->setDefaultTextFormat(format);
    _label->setText(shownText());
}

namespace {
std::weak_ptr<DesktopChoiceBox>& openBox() {
    static std::weak_ptr<DesktopChoiceBox> box;
    return box;
}
}  // namespace

bool DesktopChoiceBox::closeOpenList() {
    auto box = openBox().lock();
    // closeList() does not clear the remembered box, so a live pointer alone does not mean that
    // its list is open.
    if (!box || !box->isOpen()) return false;
    box->closeList();
    return true;
}

void DesktopChoiceBox::openList() {
    if (_list || !stage()) return;
    auto overlay = _overlay.lock();
    runtime::DisplayObjectContainer* host = overlay
                                                ? static_cast<runtime::DisplayObjectContainer*>(overlay.get())
                                                : static_cast<runtime::DisplayObjectContainer*>(stage());
    desktop_ui::Size area = desktop_ui::stageSize(*this);
    _list = desktop_ui::makeBackdrop(area, 0.0);
    _list->setName("choiceList");
    std::weak_ptr<DesktopChoiceBox> weak = desktop_ui::weakSelf(this);
    _list->addEventListener(runtime::TouchEvent::TOUCH_TAP, runtime::Listener([weak](runtime::Event& e) {
                                // Taps on rows bubble up to the sheet too; only one whose target
                                // is the sheet itself counts as beside the list.
                                if (auto self = weak.lock(); self && e.target() == self->_list.get())
                                    self->closeList();
                            }));

    // The rows hang below the box, in stage units, whatever the box's own scale.
    runtime::Rect bounds = getBounds(nullptr);
    auto rows = std::make_shared<runtime::Sprite>();
    rows->setName("rows");
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto row = std::make_shared<runtime::Sprite>();
        row->setName("item_" + std::to_string(i));
        row->graphics().lineStyle(1, 0xc0c0c0);
        row->graphics().beginFill(static_cast<int>(i) == _selected ? 0xdde8f8 : 0xffffff);
        row->graphics().drawRect(0, 0, bounds.width, ROW_HEIGHT);
        row->graphics().endFill();
        auto text = desktop_ui::makeLabel(_items[i], {.width = bounds.width - 20,
                                                      .height = ROW_HEIGHT,
                                                      .size = 20,
                                                      .align = runtime::TextAlign::Left});
        text->setX(10);
        text->setY((ROW_HEIGHT - 26) / 2);
        row->addChild(text);
        row->setMouseChildren(false);
        row->setY(static_cast<double>(i) * ROW_HEIGHT);
        int index = static_cast<int>(i);
        row->addEventListener(runtime::TouchEvent::TOUCH_TAP,
                              runtime::Listener([weak, index](runtime::Event&) {
                                  if (auto self = weak.lock()) self->choose(index);
                              }));
        rows->addChild(row);
    }
    double listHeight = static_cast<double>(_items.size()) * ROW_HEIGHT;
    double top = bounds.bottom();
    // Opens upwards only if the list overruns the bottom and fits above. On a stage 720 high, a
    // box from 600 to 640 with 5 items needs 200: 840 is too low, so the top becomes 400. If
    // neither side fits, it stays below.
    if (top + listHeight > area.height && bounds.y - listHeight >= 0) top = bounds.y - listHeight;
    // The host may be moved or scaled, so the stage position is converted to its coordinates.
    runtime::Point at = host->globalToLocal({bounds.x, top});
    rows->setX(at.x);
    rows->setY(at.y);
    _list->addChild(rows);
    host->addChild(_list);
    if (overlay) desktop_ui::raise(*overlay);
    openBox() = weak;
}

void DesktopChoiceBox::closeList() {
    if (!_list) return;
    if (auto* parent = _list->parent()) parent->removeChild(_list.get());
    _list.reset();
}

void DesktopChoiceBox::choose(int index) {
    // Holds the box until the end of the call, since a CHANGE listener may drop its last other
    // owner.
    auto keep = weak_from_this().lock();
    closeList();
    // Compared before setSelectedIndex() overwrites the old value; choosing the current item again
    // closes the list without an event.
    bool changed = index != _selected;
    setSelectedIndex(index);
    if (changed) dispatchEvent(runtime::Event::CHANGE);
}

}  // namespace platform
