#pragma once

#include <memory>

#include "kit/screens/base_screen.h"

namespace kit {

// Shows one screen at a time. A screen change is complete when addScreen returns: the old screen is torn
// down (its sounds and listeners gone) and the new one has started.
class MainScreen : public BaseScreen {
  public:
    // Null is logged and ignored; the current screen stays.
    virtual void addScreen(std::shared_ptr<BaseScreen> newScreen);
    // Null before the first addScreen.
    const std::shared_ptr<BaseScreen>& currentScreen() const { return _currentScreen; }

  protected:
    // Sets the shared stage's settings (they stay for the hub and every later module), then initMain.
    void initialize() override;
    virtual void initMain() {}

  private:
    void removeScreen(const std::shared_ptr<BaseScreen>& screen);

    std::shared_ptr<BaseScreen> _currentScreen;
};

}  // namespace kit
