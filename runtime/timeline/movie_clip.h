#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/sprite.h"
#include "runtime/timeline/timeline.h"

namespace runtime {

// A sprite with a timeline of frames (numbered from 1), labels and frame scripts.
//
// Moving the playhead. gotoAndStop/gotoAndPlay (frame or label), nextFrame and prevFrame move at once: the
// spans that end are removed (their instances die), the spans that begin are built in depth order (each new
// instance fully built, see below), then the frame scripts of the new instances run, children first, then
// the entered frame's script, all before the call returns. A goto to the frame the clip stands on changes
// nothing and runs no script; gotoAndPlay/gotoAndStop still set playing or stopped. play() never runs the
// current frame's script again. nextFrame/prevFrame stop the clip; at the last (first) frame they do not
// move. A frame past the end means the last frame; frame 0 or less, or an unknown label, is logged and
// ignored.
//
// Stage ticks. Every playing clip on the stage advances one frame (spans removed and built as above, no
// scripts yet), then "enterFrame" goes out, then the scripts of the frames entered in the tick run in
// display order, parent before child. A clip that a script moved earlier in the tick (or that died) skips
// its pending script. At the last frame a playing clip wraps to frame 1 and runs frame 1's script again. A
// clip with one frame never advances. Clips off the stage do not advance; a clip that code takes off the
// stage resumes when it is added again.
//
// Creation and frame 1. A clip is playing from its creation unless a script stops it. Making an instance of
// a symbol runs, in order: the class constructor (which attaches its frame scripts with addFrameScript and
// must not touch timeline children: they do not exist yet), the building of frame 1's children (each made
// the same way), then timelineReady() (the class's set-up, with frame 1's children in place, children's
// set-up first). Frame 1's scripts run afterwards:
//   - made by code (Library::create): before create returns, children first, then the clip's own; so a clip
//     whose frame 1 stops stands stopped on frame 1 as soon as it exists, and the first tick that finds it
//     on the stage and playing moves it to frame 2;
//   - made by a goto of the parent's timeline: after the whole new span is attached to the parent, children
//     first, before the parent's entered frame script;
//   - made by a tick of the parent's timeline: in that tick's script step, in display order (the new clip
//     does not advance in the tick that made it).
// A set-up that moves the playhead runs that frame's script at once, and frame 1's script is then skipped.
//
// Spans. A span keeps its live instance across frame changes, so state set on it by code survives; the
// timeline writes a property of a live instance only at frames where its own value of that property changes
// (keys and tweens). Leaving a span removes its instance for good: the instance and every clip inside it
// are dead, stop, and never run another frame script, even if code adds them again. Entering a span makes
// a fresh instance. An instance that code took out of this clip is no longer the timeline's: it is not
// replaced while its span lasts and not removed when the span ends. Children added by code are never
// touched; new timeline instances go right above the nearest lower timeline instance (at the bottom when
// there is none).
//
// Frame scripts run in the scope current when they were added and are dropped when that scope ends. A
// running script keeps its clip alive, so it may remove the clip's own parent and go on.
class MovieClip : public Sprite {
  public:
    MovieClip();
    ~MovieClip() override;

    int currentFrame() const { return _currentFrame; }
    int totalFrames() const;
    // The latest label at or before the current frame; empty before the first label.
    std::string currentLabel() const;
    // The label on the current frame itself; empty when it has none.
    std::string currentFrameLabel() const;
    const std::vector<FrameLabel>& currentLabels() const;
    bool isPlaying() const { return _playing; }
    bool isDead() const override { return _dead; }

    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void nextFrame();
    void prevFrame();

    // Runs fn each time the playhead enters the frame; replaces an earlier script of that frame. An empty
    // fn removes it. Data stops of the timeline act first, then the script.
    void addFrameScript(int frame, std::function<void()> fn);

    // For the library: gives the clip its timeline and builds frame 1's children, then calls
    // timelineReady(). Once only; a later call is ignored.
    void attachTimeline(std::shared_ptr<const Timeline> timeline,
                        std::shared_ptr<const InstanceSource> source);
    // For the library, after attachTimeline on a clip made by code: runs frame 1's pending scripts,
    // children first. Does nothing the second time.
    void runInitialScripts();

    void frameAdvance() override;
    void frameScripts() override;

  protected:
    // The class's set-up, once, after frame 1's children are built and before frame 1's script runs.
    virtual void timelineReady() {}

  private:
    struct Script;
    struct Live {
        int span;
        std::weak_ptr<DisplayObject> object;
    };

    bool resolveLabel(std::string_view label, const char* call, int& frame) const;
    void moveTo(int frame, bool playAfter);
    bool applyFrame(int frame, std::uint64_t serial, std::vector<std::shared_ptr<MovieClip>>& born);
    int insertIndexFor(int span) const;
    void runFrameScript(int frame);
    void kill();
    static void endScriptScope(std::uint32_t scope);

    std::shared_ptr<const Timeline> _timeline;
    std::shared_ptr<const InstanceSource> _source;
    std::map<int, std::shared_ptr<Script>> _scripts;
    std::vector<Live> _live;  // by span index
    std::vector<std::weak_ptr<MovieClip>> _initialBorn;
    int _currentFrame = 1;
    int _pendingScript = 1;  // frame whose script is due: entered by a tick, or frame 1 not yet run
    bool _initialDone = false;
    std::uint64_t _moveSerial = 0;
    bool _playing = true;
    bool _dead = false;
    bool _attached = false;
};

}  // namespace runtime
