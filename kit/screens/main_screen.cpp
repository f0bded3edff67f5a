/*
 * Applies the stage settings when the main screen starts, then swaps its child screens one at a
 * time.
 */
#include "kit/screens/main_screen.h"

#include "kit/utils/sound_manager.h"
#include "runtime/core/log.h"
#include "runtime/display/stage.h"

namespace kit {

void MainScreen::initialize() {
    BaseScreen::initialize();
    if (auto* s = stage()) {
        s->setStageFocusRect(false);
        s->setScaleMode("showAll");
        s->setTabChildren(false);
    }
    initMain();
}

void MainScreen::addScreen(std::shared_ptr<BaseScreen> newScreen) {
    if (!newScreen) {
        runtime::log("screens: addScreen: no screen given; the current screen stays");
        return;
    }
    // The old screen must go first: removeScreen silences every sound of the module, which would
    // include those the new screen starts as it is added.
    if (_currentScreen) removeScreen(_currentScreen);
    _currentScreen = newScreen;
    addChild(std::move(newScreen));
}

void MainScreen::removeScreen(const std::shared_ptr<BaseScreen>& screen) {
    auto keep = screen;  // the caller may be running on the old screen
    removeChild(keep.get());
    SoundManager::callBack().removeAllSounds();
}

}  // namespace kit
