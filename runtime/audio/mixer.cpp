/*
 * Keeps two records of each playing sound: a channel, whose position and completion come from
 * clock times, and a voice, a range of output frames that mix renders later. play creates the
 * pair, and finish parts them, leaving the voice to render up to its end frame without an owner.
 * _cursor separates rendered output from what is still to come, and mix and skip both move it on.
 * Every mixer is also in a shared list, through which the end of a scope stops that scope's
 * channels.
 */
#include "runtime/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime {
namespace {

std::vector<Mixer*>& liveMixers() {
    // First built inside a Mixer constructor, so it is complete before a static mixer is and is
    // destroyed after it; that mixer's destructor still needs the list.
    static std::vector<Mixer*> list;
    return list;
}

void endMixerScopes(ScopeId scope) {
    for (Mixer* m : liveMixers()) m->stopScope(scope);
}

double unitOr0(double v) {
    return v >= 0 ? std::min(v, 1.0) : 0.0;
}  // NaN gives 0

}  // namespace

Mixer& mixer() {
    static Mixer instance;
    return instance;
}

SoundChannel::SoundChannel(Token, Mixer* mixer, std::shared_ptr<const PcmSound> sound, double startMs,
                           double volume)
    : _mixer(mixer),
      _sound(std::move(sound)),
      _startMs(startMs),
      _volume(unitOr0(volume)),
      _stoppedAtMs(startMs),
      _scope(currentScope()) {}

double SoundChannel::position() const {
    if (!_playing || !_mixer) return _stoppedAtMs;
    double elapsed = static_cast<double>(_mixer->_clock.nowUs() - _startUs) / 1000.0;
    return std::min(_startMs + elapsed, _sound->durationMs());
}

void SoundChannel::stop() {
    if (!_playing || !_mixer) return;
    // Read before finish clears _playing, since position() would then return the old _stoppedAtMs.
    _stoppedAtMs = position();
    // The callback may hold the last reference to this channel, so it dies only after finish returns.
    auto dropped = std::move(_onComplete);
    _onComplete = nullptr;
    // Passing the frame of this instant keeps the audio up to the stop audible even where it is
    // not rendered yet.
    _mixer->finish(*this, Mixer::frameAt(_mixer->_clock.nowUs()));
}

void SoundChannel::onComplete(std::function<void()> callback) {
    if (_playing) _onComplete = std::move(callback);
}

void SoundChannel::setVolume(double volume) {
    _volume = unitOr0(volume);
    // _voice is -1 once the pass has ended, so a slot that now belongs to another sound is not
    // touched. The gain applies from the next frames rendered.
    if (_mixer && _voice >= 0)
        _mixer->_voices[static_cast<std::size_t>(_voice)].gain = static_cast<float>(_volume);
}

// Starting the cursor at now means no frames are due for the time before the mixer existed.
Mixer::Mixer(Clock& clock) : _clock(clock), _cursor(frameAt(clock.nowUs())) {
    _playing.reserve(MAX_CHANNELS);
    liveMixers().push_back(this);
    addScopeEnder(&endMixerScopes);
}

Mixer::~Mixer() {
    std::erase(liveMixers(), this);
    auto playing = std::move(_playing);
    _playing.clear();
    for (auto& c : playing) {
        // Taken while _mixer is still set, as position() needs its clock. A channel held elsewhere
        // outlives the mixer and then reports this value.
        c->_stoppedAtMs = c->position();
        _clock.cancel(c->_completionTask);
        c->_playing = false;
        c->_mixer = nullptr;
        c->_voice = -1;
        c->_onComplete = nullptr;
    }
}

std::int64_t Mixer::frameAt(std::int64_t us) {
    // Rounds down for times from 0 on: 500000 us is frame 22050.
    return us * SAMPLE_RATE / 1000000;
}

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const PcmSound> sound, double startMs,
                                          double volume) {
    if (!sound || static_cast<int>(_playing.size()) >= MAX_CHANNELS) return nullptr;
    double lengthMs = sound->durationMs();
    // NaN fails the comparison and becomes 0.
    startMs = startMs >= 0 ? std::min(startMs, lengthMs) : 0.0;

    auto channel = std::make_shared<SoundChannel>(SoundChannel::Token{}, this, sound, startMs, volume);
    channel->_startUs = _clock.nowUs();

    int index = takeVoice();
    Voice& v = _voices[static_cast<std::size_t>(index)];
    // Never before what was already rendered, or the start of the sound would be lost.
    std::int64_t begin = std::max(frameAt(channel->_startUs), _cursor);
    v.sound = sound;
    v.beginFrame = begin;
    // May lie before beginFrame: a sound started 1000 ms in has its origin 44100 frames earlier,
    // so begin - origin is the first sample to play.
    v.originFrame = begin - std::llround(startMs * SAMPLE_RATE / 1000.0);
    v.endFrame = std::max(begin, v.originFrame + static_cast<std::int64_t>(sound->frames()));
    v.gain = static_cast<float>(channel->_volume);
    v.owned = true;
    channel->_voice = index;

    std::weak_ptr<SoundChannel> weak = channel;
    std::int64_t remainingUs = std::llround((lengthMs - startMs) * 1000.0);
    // Booked for the rest of the sound: 2000 ms started at 500 completes 1500000 us after the
    // start. The weak pointer keeps the task from holding the channel alive.
    channel->_completionTask = _clock.callAtUs(channel->_startUs + remainingUs, [this, weak] {
        if (auto c = weak.lock(); c && c->_playing && c->_mixer == this) complete(c);
    });
    // This reference keeps the sound playing when the caller drops the returned pointer.
    _playing.push_back(channel);
    return channel;
}

void Mixer::setVolume(double volume) {
    _volume = unitOr0(volume);
}

void Mixer::stopScope(ScopeId scope) {
    // Collected first, because each stop erases from _playing.
    std::vector<std::shared_ptr<SoundChannel>> ending;
    for (auto& c : _playing)
        if (c->_scope == scope) ending.push_back(c);
    for (auto& c : ending) c->stop();
}

int Mixer::takeVoice() {
    int evict = -1;
    for (int i = 0; i < MAX_VOICES; ++i) {
        const Voice& v = _voices[static_cast<std::size_t>(i)];
        if (!v.sound) return i;
        // Among voices whose channel has ended, the one with the earliest end has the least left
        // to lose.
        if (!v.owned && (evict < 0 || v.endFrame < _voices[static_cast<std::size_t>(evict)].endFrame))
            evict = i;
    }
    // At most MAX_CHANNELS voices are owned, so an ended one is always there; nobody renders its tail now.
    return evict;
}

void Mixer::finish(SoundChannel& channel, std::int64_t endFrame) {
    if (channel._voice >= 0) {
        Voice& v = _voices[static_cast<std::size_t>(channel._voice)];
        // The end can only move earlier: complete passes the largest value and so keeps the
        // natural end, while stop cuts at its own frame.
        v.endFrame = std::clamp(endFrame, v.beginFrame, v.endFrame);
        v.owned = false;
        if (v.endFrame <= std::max(_cursor, v.beginFrame)) v.sound.reset();  // nothing left to render
    }
    channel._voice = -1;
    channel._playing = false;
    _clock.cancel(channel._completionTask);
    channel._completionTask = 0;
    auto it =
        std::find_if(_playing.begin(), _playing.end(), [&](const auto& c) { return c.get() == &channel; });
    if (it != _playing.end()) {
        // Moved out so that the channel, if this was its last reference, dies after the erase;
        // nothing below uses it.
        auto keep = std::move(*it);
        _playing.erase(it);
    }
}

void Mixer::complete(const std::shared_ptr<SoundChannel>& channel) {
    channel->_stoppedAtMs = channel->_sound->durationMs();
    auto callback = std::move(channel->_onComplete);
    channel->_onComplete = nullptr;
    channel->_completionTask = 0;
    finish(*channel, std::numeric_limits<std::int64_t>::max());
    // Runs last, when the channel has given up its place, so the callback can play another sound
    // even if all channels were taken.
    if (callback) callback();
}

std::int64_t Mixer::framesDue() const {
    return std::max<std::int64_t>(0, frameAt(_clock.nowUs()) - _cursor);
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + frames, 0.0f);
    std::int64_t from = _cursor;
    std::int64_t to = from + static_cast<std::int64_t>(frames);
    // At volume 0 the buffer stays silent but the cursor still advances, so sounds keep their
    // time.
    if (_volume > 0) {
        const float scale = static_cast<float>(_volume) / 32768.0f;
        bool any = false;
        for (const Voice& v : _voices) {
            if (!v.sound) continue;
            std::int64_t lo = std::max(from, v.beginFrame);
            std::int64_t hi = std::min(to, v.endFrame);
            if (lo >= hi) continue;
            const float g = v.gain * scale;
            // For a block from frame 1000 and a voice that begins at 1200, lo is 1200: reading
            // starts at sample 1200 - originFrame and writing at out[200].
            const std::int16_t* src = v.sound->data() + (lo - v.originFrame);
            float* dst = out + (lo - from);
            for (std::int64_t i = 0, n = hi - lo; i < n; ++i) dst[i] += static_cast<float>(src[i]) * g;
            any = true;
        }
        // Clamped after all voices are summed, since several together can pass full scale.
        if (any)
            for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
    _cursor = to;
    releaseEndedVoices();
}

void Mixer::skip(std::size_t frames) {
    _cursor += static_cast<std::int64_t>(frames);
    releaseEndedVoices();
}

void Mixer::releaseEndedVoices() {
    for (Voice& v : _voices)
        if (v.sound && !v.owned && v.endFrame <= _cursor) v.sound.reset();
}

}  // namespace runtime
