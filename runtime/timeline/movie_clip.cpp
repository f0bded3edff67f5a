/*
 * Plays a timeline: moves a clip's playhead, creates, updates and removes the children that its
 * spans call for, and runs frame scripts. attachTimeline sets up frame 1 and leaves its script
 * pending; after that frameAdvance moves one frame and leaves the script to frameScripts, while
 * the goto calls move and run it at once. All moves go through applyFrame. Event handlers and
 * scripts can move the playhead again in the middle of a move, so each move takes a new
 * _moveSerial and gives up when it finds a newer one.
 */
#include "runtime/timeline/movie_clip.h"

#include "runtime/core/contract.h"

#include <algorithm>

#include "runtime/core/log.h"
#include "runtime/core/scope.h"

namespace runtime {

// Shared ownership lets a running script outlive its entry in _scripts. The removed flag stops a
// script whose entry is still there.
struct MovieClip::Script {
    std::function<void()> fn;
    ScopeId scope;
    bool removed = false;
};

namespace {

// Scripts added under a non-zero scope, across all clips. The pointers are weak, so the list does
// not keep scripts alive; endScriptScope casts them back to Script.
std::vector<std::weak_ptr<void>>& scopedScripts() {
    static std::vector<std::weak_ptr<void>> list;
    return list;
}

struct Props {
    double x, y, scaleX, scaleY, rotation, alpha;
    bool visible;
};

// Needs at least one key, and keys in ascending frame order. A frame before the first key takes
// that key's values.
Props propsAt(const Span& span, int frame) {
    const SpanKey* key = &span.keys.front();
    const SpanKey* next = nullptr;
    for (std::size_t i = 0; i < span.keys.size(); ++i) {
        if (span.keys[i].frame > frame) break;
        key = &span.keys[i];
        next = i + 1 < span.keys.size() ? &span.keys[i + 1] : nullptr;
    }
    Props p{key->x, key->y, key->scaleX, key->scaleY, key->rotation, key->alpha, key->visible};
    if (key->tween && next && next->frame > key->frame) {
        // With x 0 at frame 1 and x 100 at frame 11, frame 6 gives t = 0.5 and x 50. Rotation is
        // mixed as a plain number, and visibility holds until the next key.
        double t = double(frame - key->frame) / double(next->frame - key->frame);
        auto mix = [t](double a, double b) { return a + (b - a) * t; };
        p = {mix(key->x, next->x),
             mix(key->y, next->y),
             mix(key->scaleX, next->scaleX),
             mix(key->scaleY, next->scaleY),
             mix(key->rotation, next->rotation),
             mix(key->alpha, next->alpha),
             key->visible};
    }
    return p;
}

// With before given, only properties that the timeline changes between the two frames are written,
// so a value set by a script stays until the timeline itself changes that property. Null writes
// them all, for a new object.
void writeProps(DisplayObject& o, const Props& p, const Props* before) {
    if (!before || p.x != before->x) o.setX(p.x);
    if (!before || p.y != before->y) o.setY(p.y);
    if (!before || p.scaleX != before->scaleX) o.setScaleX(p.scaleX);
    if (!before || p.scaleY != before->scaleY) o.setScaleY(p.scaleY);
    if (!before || p.rotation != before->rotation) o.setRotation(p.rotation);
    if (!before || p.alpha != before->alpha) o.setAlpha(p.alpha);
    if (!before || p.visible != before->visible) o.setVisible(p.visible);
}

bool covers(const Span& s, int frame) {
    // Both ends count as part of the span.
    return frame >= s.first && frame <= s.last;
}

}  // namespace

MovieClip::MovieClip() = default;
MovieClip::~MovieClip() = default;

int MovieClip::totalFrames() const {
    return _timeline ? std::max(1, _timeline->totalFrames) : 1;
}

const std::vector<FrameLabel>& MovieClip::currentLabels() const {
    static const std::vector<FrameLabel> none;
    return _timeline ? _timeline->labels : none;
}

std::string MovieClip::currentLabel() const {
    // The last match in list order wins, so this gives the nearest label at or before the playhead
    // when labels are sorted by frame.
    std::string label;
    for (auto& l : currentLabels())
        if (l.frame <= _currentFrame) label = l.name;
    return label;
}

std::string MovieClip::currentFrameLabel() const {
    for (auto& l : currentLabels())
        if (l.frame == _currentFrame) return l.name;
    return {};
}

void MovieClip::play() {
    if (!_dead) _playing = true;
}

void MovieClip::stop() {
    _playing = false;
}

// Takes the first label with that name. On failure frame is left unset, so callers may read it
// only after true.
bool MovieClip::resolveLabel(std::string_view label, const char* call, int& frame) const {
    for (auto& l : currentLabels())
        if (l.name == label) {
            frame = l.frame;
            return true;
        }
    log(std::string("timeline: ") + path() + ": " + call + ": no label \"" + std::string(label) +
        "\"; ignored");
    return false;
}

void MovieClip::gotoAndPlay(int frame) {
    moveTo(frame, true);
}
void MovieClip::gotoAndStop(int frame) {
    moveTo(frame, false);
}
void MovieClip::gotoAndPlay(std::string_view label) {
    int frame;
    if (resolveLabel(label, "gotoAndPlay", frame)) moveTo(frame, true);
}
void MovieClip::gotoAndStop(std::string_view label) {
    int frame;
    if (resolveLabel(label, "gotoAndStop", frame)) moveTo(frame, false);
}
void MovieClip::nextFrame() {
    // On the last frame this moves nowhere and just stops the clip; prevFrame does the same on
    // frame 1.
    moveTo(std::min(_currentFrame + 1, totalFrames()), false);
}
void MovieClip::prevFrame() {
    moveTo(std::max(_currentFrame - 1, 1), false);
}

void MovieClip::addFrameScript(int frame, std::function<void()> fn) {
    if (frame < 1) {
        log("timeline: " + path() + ": addFrameScript: frame " + std::to_string(frame) + "; ignored");
        return;
    }
    // A frame has one script: a new one replaces the old, and an empty function just removes it.
    if (auto it = _scripts.find(frame); it != _scripts.end()) {
        it->second->removed = true;
        _scripts.erase(it);
    }
    if (!fn) return;
    auto script = std::make_shared<Script>(Script{std::move(fn), currentScope()});
    if (script->scope != 0) {
        // The static initialiser registers the scope callback once, when the first scoped script
        // is added.
        static bool registered = (addScopeEnder(&MovieClip::endScriptScope), true);
        (void)registered;
        auto& list = scopedScripts();
        // Clears out entries of scripts that are gone, so the list does not grow with every
        // replacement.
        std::erase_if(list, [](const std::weak_ptr<void>& w) { return w.expired(); });
        list.push_back(script);
    }
    _scripts[frame] = std::move(script);
}

// Marks the scope's scripts as removed instead of taking them out of their clips, which the list
// does not know. runFrameScript then skips them.
void MovieClip::endScriptScope(std::uint32_t scope) {
    auto& list = scopedScripts();
    for (auto& weak : list)
        if (auto s = std::static_pointer_cast<Script>(weak.lock()); s && s->scope == scope) s->removed = true;
    std::erase_if(list, [scope](const std::weak_ptr<void>& w) {
        auto s = std::static_pointer_cast<Script>(w.lock());
        return !s || s->scope == scope;
    });
}

void MovieClip::attachTimeline(std::shared_ptr<const Timeline> timeline,
                               std::shared_ptr<const InstanceSource> source) {
    // Only the first call has an effect, even if it passed a null timeline.
    if (_attached) return;
    _attached = true;
    // Holds the clip alive while handlers run, since they may drop the last outside reference.
    auto keep = self();
    _timeline = std::move(timeline);
    _source = std::move(source);
    std::vector<std::shared_ptr<MovieClip>> born;
    std::uint64_t serial = ++_moveSerial;
    if (_timeline && applyFrame(1, serial, born))
        for (auto& c : born) _initialBorn.push_back(c);
    // If a handler has already moved the playhead, that move dealt with its own script and frame
    // 1's is not due.
    if (_moveSerial == serial) _pendingScript = 1;
    timelineReady();
}

void MovieClip::runInitialScripts() {
    if (_initialDone) return;
    _initialDone = true;
    auto keep = self();
    auto born = std::move(_initialBorn);
    _initialBorn.clear();
    // Children born on frame 1 run their scripts before this clip does. Any of those scripts may
    // kill or move this clip, hence the second check below.
    for (auto& weak : born)
        if (auto c = weak.lock(); c && !c->_dead) c->runInitialScripts();
    if (_dead || _pendingScript != _currentFrame) return;
    _pendingScript = 0;
    runFrameScript(_currentFrame);
}

void MovieClip::moveTo(int frame, bool playAfter) {
    if (_dead) return;
    if (!RT_ASSERT(frame >= 1, "timeline: " + path() + ": goto frame " + std::to_string(frame) + "; ignored"))
        return;
    frame = std::min(frame, totalFrames());
    // Set before the same-frame test: a goto to the current frame still starts or stops playback,
    // but does not run the frame's script again.
    _playing = playAfter;
    if (frame == _currentFrame) return;
    auto keep = self();
    std::uint64_t serial = ++_moveSerial;
    _pendingScript = 0;  // moved: a script still due for the old frame is skipped
    std::vector<std::shared_ptr<MovieClip>> born;
    if (!applyFrame(frame, serial, born)) return;
    // New children run their first scripts before this frame's own script, which can then rely on
    // them. If one of them moves this clip, the newer move has done the rest.
    for (auto& c : born) {
        c->runInitialScripts();
        if (_moveSerial != serial) return;
    }
    runFrameScript(_currentFrame);
}

int MovieClip::insertIndexFor(int span) const {
    // Finds the nearest lower span whose object is still a child here and returns the place just
    // above it. With spans 0, 2 and 5 live, span 3 goes above the object of span 2; with none
    // below, it goes to the bottom.
    for (auto it = _live.rbegin(); it != _live.rend(); ++it) {
        if (it->span >= span) continue;
        auto o = it->object.lock();
        if (o && o->parent() == this) return getChildIndex(o.get()) + 1;
    }
    return 0;
}

// Returns false when an event handler moved the playhead again meanwhile: that newer move finished the job.
bool MovieClip::applyFrame(int frame, std::uint64_t serial, std::vector<std::shared_ptr<MovieClip>>& born) {
    int from = _currentFrame;
    // Set before any child changes, so handlers see the new frame number.
    _currentFrame = frame;
    if (!_timeline) return true;
    const auto& spans = _timeline->spans;

    for (std::size_t i = 0; i < _live.size();) {
        if (covers(spans[_live[i].span], frame)) {
            ++i;
            continue;
        }
        auto object = _live[i].object.lock();
        // The entry goes before removeChild, so a handler that moves the playhead again finds
        // _live already up to date. Objects that scripts took out or moved to another parent are
        // just forgotten.
        _live.erase(_live.begin() + static_cast<std::ptrdiff_t>(i));
        if (!object || object->parent() != this) continue;
        // Killed first, so that no script in the leaving clip runs any more.
        if (auto* clip = dynamic_cast<MovieClip*>(object.get())) clip->kill();
        removeChild(object.get());
        if (_moveSerial != serial) return false;
    }

    // Only objects kept from the previous frame are here; new ones are made below and get all
    // their properties.
    for (auto& live : _live) {
        auto object = live.object.lock();
        if (!object || object->parent() != this) continue;
        const Span& span = spans[live.span];
        Props before = propsAt(span, from), after = propsAt(span, frame);
        writeProps(*object, after, &before);
    }

    for (int i = 0; i < static_cast<int>(spans.size()); ++i) {
        const Span& span = spans[i];
        if (!covers(span, frame) || span.keys.empty()) continue;
        auto liveAt = [this, i] {
            return std::lower_bound(_live.begin(), _live.end(), i,
                                    [](const Live& l, int index) { return l.span < index; });
        };
        // An entry counts even if its object was removed by a script, so the object is not made
        // again while the span lasts.
        if (auto at = liveAt(); at != _live.end() && at->span == i) continue;
        auto object = _source ? _source->makeInstance(span) : nullptr;
        if (_moveSerial != serial) return false;
        // Nothing is recorded for a null instance, so a later move within the span asks the source
        // again.
        if (!object) continue;
        auto at = liveAt();
        object->setName(span.name);
        object->setTakesInput(span.takesInput);
        writeProps(*object, propsAt(span, frame), nullptr);
        auto clip = std::dynamic_pointer_cast<MovieClip>(object);
        // Recorded before addChildAt, whose handlers may move the playhead and must find this
        // object in _live. The lower_bound position keeps _live sorted by span, as the searches
        // here and in insertIndexFor need.
        _live.insert(at, Live{i, object});
        addChildAt(object, insertIndexFor(i));
        if (clip) born.push_back(std::move(clip));
        if (_moveSerial != serial) return false;
    }
    return true;
}

void MovieClip::runFrameScript(int frame) {
    if (_dead) return;
    // Timeline stops apply before the script, so a script on the same frame can call play() and
    // keep the clip running.
    if (_timeline &&
        std::find(_timeline->stops.begin(), _timeline->stops.end(), frame) != _timeline->stops.end())
        _playing = false;
    auto it = _scripts.find(frame);
    if (it == _scripts.end()) return;
    auto script = it->second;  // the script may replace itself
    if (script->removed) return;
    auto keep = self();
    // Runs the script under the scope that was current when it was added.
    ScopeGuard scope(script->scope);
    script->fn();
}

void MovieClip::frameAdvance() {
    if (_dead || !_playing || totalFrames() <= 1) return;
    if (!_initialDone) return;  // frame 1's script has not run yet: it runs in this tick's script step
    // Wraps from the last frame to the first. Children whose spans cover both frames are kept, not
    // made again.
    int next = _currentFrame < totalFrames() ? _currentFrame + 1 : 1;
    auto keep = self();
    std::uint64_t serial = ++_moveSerial;
    _pendingScript = 0;
    std::vector<std::shared_ptr<MovieClip>> born;
    if (!applyFrame(next, serial, born)) return;
    // Left for frameScripts. If a handler moved the playhead during applyFrame, the return above
    // keeps this from overwriting that move's state.
    _pendingScript = next;
}

void MovieClip::frameScripts() {
    if (_dead) return;
    _initialBorn.clear();
    // From now on frameAdvance may move the clip, and a late runInitialScripts does nothing.
    _initialDone = true;
    if (_pendingScript == 0 || _pendingScript != _currentFrame) return;
    // Cleared before the script runs, so a nested call cannot run it twice.
    _pendingScript = 0;
    runFrameScript(_currentFrame);
}

// Sets flags only and removes nothing from the display list. Afterwards play, gotos, frame
// advances and scripts have no effect on the clip.
void MovieClip::kill() {
    _dead = true;
    _playing = false;
    _pendingScript = 0;
    for (auto& child : _children)
        if (auto* clip = dynamic_cast<MovieClip*>(child.get())) clip->kill();
}

}  // namespace runtime
