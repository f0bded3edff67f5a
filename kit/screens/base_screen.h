#pragma once

#include <memory>

#include "kit/manager/events/events_manager.h"
#include "runtime/display/display_object.h"
#include "runtime/events/event.h"

namespace kit {

class ModuleMain;

// The base of every screen. A screen is used once: it starts when it reaches the stage (initialize) and
// is torn down when it leaves it (terminate): every sound of the module stops and every listener the screen
// registered through its registry is dropped. Nothing restarts a torn-down screen.
//
// Register listeners through the screen's registry (addListener), not on the objects directly, or they
// outlive the screen.
class BaseScreen : public EventsManager {
  public:
    BaseScreen();
    ~BaseScreen() override;

  protected:
    virtual void terminate(runtime::Event& e);
    // Every screen overrides it, calls the base first, and builds its art, texts, listeners and sounds there.
    virtual void initialize() {}
    const std::shared_ptr<runtime::DisplayObject>& UI() const { return _ui; }
    // Also puts the art on top of the screen's children.
    void setUI(std::shared_ptr<runtime::DisplayObject> ui);
    // The module's Main: the screen itself when it is one, else its parent when that is one; null before the
    // screen starts and after it is torn down.
    std::shared_ptr<ModuleMain> container() const { return _container.lock(); }

  private:
    void init();

    runtime::Listener _start;
    std::shared_ptr<runtime::DisplayObject> _ui;
    std::weak_ptr<ModuleMain> _container;
};

}  // namespace kit
