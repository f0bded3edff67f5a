#pragma once

#include <memory>

#include "runtime/anim/signal.h"
#include "runtime/events/input_events.h"
#include "runtime/events/listener.h"
#include "runtime/timeline/movie_clip.h"

namespace common {

// Makes one object of a scene tappable exactly once. Never shown itself.
class Props : public runtime::MovieClip {
  public:
    explicit Props(std::shared_ptr<runtime::DisplayObject> mc);
    // An unfired prop lets go of its object: the object takes no more taps for it.
    ~Props() override;

    // The wrapped object; still set while clicked is dispatched, null afterwards.
    std::shared_ptr<runtime::DisplayObject> _mc;
    // Fires on the first tap only.
    runtime::Signal clicked;

  private:
    void onTap(runtime::TouchEvent& e);
    void disarm();

    runtime::Listener _tap;
};

}  // namespace common
