/*
 * Measures frames and prints the slow ones to the standard error. The constructor reads the
 * threshold; the marks then note when update, draw and show begin, and shown() closes the frame
 * and works out the parts from them.
 */
#include "app/frame_log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace app {

namespace {

double msBetween(FrameLog::Clock::time_point from, FrameLog::Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

}  // namespace

double FrameLog::thresholdOf(const char* value) {
    if (!value || !*value) return 0;
    char* end = nullptr;
    double ms = std::strtod(value, &end);
    // Text after the number fails, so "16ms" gives -1 while "16" gives 16. The negated comparison
    // also turns NaN away.
    if (*end != '\0' || !(ms >= 0) || ms > 1e9) return -1;
    return ms;
}

FrameLog::FrameLog() {
    const char* value = std::getenv("RUMBLETON_FRAME_LOG");
    if (!value) return;
    _thresholdMs = thresholdOf(value);
    _on = _thresholdMs >= 0;
    if (!_on)
        std::fprintf(stderr, "rumbleton: RUMBLETON_FRAME_LOG=%s is not a number of ms; no frame log\n",
                     value);
}

void FrameLog::shown() {
    if (!_on) return;
    // Counts before the threshold test, so the printed number is the frame's place among all shown
    // frames.
    ++_frames;
    Clock::time_point now = Clock::now();
    // A frame drawn without an update before it (the window asked for its picture) counts from its drawing.
    Clock::time_point begin = _updateStart < _drawStart ? _updateStart : _drawStart;
    if (msBetween(begin, now) < _thresholdMs) return;
    std::fprintf(stderr, "frame %llu at %.1f ms: %.1f ms (update %.1f, draw %.1f, show %.1f)\n",
                 static_cast<unsigned long long>(_frames), msBetween(_start, now), msBetween(begin, now),
                 msBetween(_updateStart, _drawStart), msBetween(_drawStart, _showStart),
                 msBetween(_showStart, now));
}

}  // namespace app
