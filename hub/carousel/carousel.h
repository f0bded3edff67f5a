#pragma once

#include <string_view>

#include "runtime/events/event_dispatcher.h"
#include "runtime/events/input_events.h"
#include "runtime/geom/geometry.h"

namespace runtime {
class ClassRegistry;
class DisplayObject;
class DisplayObjectContainer;
}  // namespace runtime

namespace hub {

class CarouselHost;

// The chapter carousel's behaviour and the state that outlives each carousel clip: the strip's drag and
// glide, tile and holder taps, hearts and the rate lock, and the positions remembered across a chapter.
//
// The host owns the carousel (make it with std::make_shared: its listeners hold it weakly) and outlives it.
// Every method that takes the frame works on the hub frame that holds `levelSelect` and `feedback_btn`.
class Carousel : public runtime::EventDispatcher {
  public:
    static constexpr std::string_view CLIP = "levelSelect";
    static constexpr std::string_view STRIP = "firstScreen";
    static constexpr std::string_view TITLE = "chapter_mc";
    static constexpr std::string_view ALSO_PLAY = "also_mc";
    static constexpr std::string_view FEEDBACK = "feedback_btn";
    static constexpr int TILES = 10;
    static constexpr int HOLDERS = 3;
    static constexpr double FRAME_RATE = 60;
    static constexpr double LEFT_LIMIT = -5196;
    static constexpr double DRAG_DAMPING = 0.6;
    static constexpr double STOP_SPEED = 2;
    // A touch that moved less than this in total is a tap even while the strip still moves.
    static constexpr double TAP_DISTANCE = 20;
    // The title stays this far to the left of the "ALSO PLAY" panel once the panel comes near.
    static constexpr double TITLE_LEAD = 1450;
    static constexpr int NO_STRIP_X = 0;
    static constexpr int NO_TITLE_X = 100000;

    // The strip's start x (also its right limit) and its y; the title's rest x.
    static const runtime::Point thumbsInitPOs;
    static const runtime::Point chapterPos;

    explicit Carousel(CarouselHost& host);

    // Binds the carousel's clip classes (LevelSelect_2, VolumeControl_Main) in the hub's library.
    static void bindClasses(runtime::ClassRegistry& classes);

    // Set-up of a new carousel clip, in order: frame rate, drag start and end, restored positions, tiles
    // with hearts and the lock, the per-frame update and the feedback button. Repeated entries subscribe
    // nothing twice.
    void addButtonEvents(runtime::DisplayObjectContainer& frame);
    // Empties the three cross-promotion holders and fills them from the ads helper's entries.
    void refreshHolders(runtime::DisplayObjectContainer& frame);
    // Before a chapter loads: ends the tap window and remembers the strip and title x for the next entry.
    void rememberPositions(const runtime::DisplayObjectContainer& frame);
    // Whether a tap on a tile counts as one rather than the end of a swipe.
    bool isTap() const { return velocity.x == 0 || dragDistance < TAP_DISTANCE; }

    runtime::Point velocity;
    runtime::Point previous;
    bool isDragging = false;
    double dragDistance = 100;
    double friction = 0.8;
    int chapterPrevX = NO_STRIP_X;
    int lablePreX = NO_TITLE_X;
    int lockChapater = 4;

  private:
    void startSwipe(runtime::TouchEvent& event);
    void endSwipe();
    void updateSwipe(runtime::Event& event);
    void onTileTap(runtime::TouchEvent& event);
    void onHolderTap(runtime::TouchEvent& event);
    void onFeedback();

    CarouselHost* _host;
};

}  // namespace hub
