#include "kit/screens/base_screen.h"

#include "kit/screens/part_names.h"

#include "kit/screens/module_main.h"
#include "kit/utils/sound_manager.h"
#include "runtime/display/stage.h"

namespace kit {

// An object under construction has no weak pointer yet, so the start cannot be a member listener. It is
// registered on the screen itself, which only calls it while alive.
BaseScreen::BaseScreen() : _start([this](runtime::Event&) { init(); }) {
    addListener(this, runtime::Event::ADDED_TO_STAGE, _start);
}

BaseScreen::~BaseScreen() = default;

void BaseScreen::init() {
    removeListener(this, runtime::Event::ADDED_TO_STAGE, _start);
    addListener(this, runtime::Event::REMOVED_FROM_STAGE, runtime::listen(this, &BaseScreen::terminate));
    if (auto* s = stage()) s->setFocus(this);
    if (dynamic_cast<ModuleMain*>(this))
        _container = std::dynamic_pointer_cast<ModuleMain>(self());
    else if (parent())
        _container = std::dynamic_pointer_cast<ModuleMain>(parent()->self());
    else
        _container.reset();
    initialize();
}

void BaseScreen::terminate(runtime::Event&) {
    SoundManager::callBack().removeAllSounds();
    removeAll();
    _container.reset();
    _ui.reset();
}

void BaseScreen::setUI(std::shared_ptr<runtime::DisplayObject> ui) {
    _ui = std::move(ui);
    if (!_ui) return;
    if (_ui->name().empty()) _ui->setName(std::string(part_names::UI));
    addChild(_ui);
}

}  // namespace kit
