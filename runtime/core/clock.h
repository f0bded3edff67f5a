#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/core/scope.h"

namespace runtime {

using TaskId = std::uint64_t;

// The runtime's one clock. The desktop app feeds it real time; tests and the headless runner advance it by
// hand, so long plays take milliseconds and every run repeats exactly.
//
// Tasks due at the same instant run in the order they were scheduled. A task runs in the scope that was
// current when it was scheduled; ending that scope cancels it.
class Clock {
  public:
    Clock();
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    double nowMs() const { return static_cast<double>(_nowUs) / 1000.0; }
    std::int64_t nowUs() const { return _nowUs; }

    TaskId callAtUs(std::int64_t atUs, std::function<void()> fn);
    TaskId callLater(double delayMs, std::function<void()> fn);
    // Runs fn only while owner is alive.
    template <class T, class F>
    TaskId callLater(double delayMs, const std::shared_ptr<T>& owner, F fn) {
        std::weak_ptr<T> weak = owner;
        return callLater(delayMs, [weak, fn = std::move(fn)]() mutable {
            if (auto keep = weak.lock()) fn();
        });
    }
    void cancel(TaskId id);
    bool isPending(TaskId id) const { return _byId.count(id) != 0; }

    // Moves time forward, running on the way every task that falls due, each at its own instant.
    void advance(double ms);
    // Moves time to an absolute instant (never backwards).
    void advanceToUs(std::int64_t atUs);
    // Runs what is due now, including tasks those tasks post for now.
    void runDue() { advanceToUs(_nowUs); }
    // The earliest pending task, or -1 when nothing is scheduled.
    std::int64_t nextDueUs() const;

    // Sources of outside events (network, files, devices) are polled before every task and at every
    // step; a poll posts completions onto the clock, so they run in turn like everything else.
    using PollerId = std::uint64_t;
    PollerId addPoller(std::function<void()> poll);
    void removePoller(PollerId id);
    void poll();

    void cancelScope(ScopeId scope);
    // Drops every task and poller and sets the time to 0 (tests).
    void reset();

  private:
    struct Task {
        TaskId id;
        ScopeId scope;
        std::function<void()> fn;
    };
    using Key = std::pair<std::int64_t, std::uint64_t>;  // due time, sequence
    std::int64_t _nowUs = 0;
    std::uint64_t _sequence = 0;
    TaskId _lastId = 0;
    std::map<Key, Task> _tasks;
    std::unordered_map<TaskId, Key> _byId;
    std::vector<std::pair<PollerId, std::function<void()>>> _pollers;
    PollerId _lastPoller = 0;
    bool _polling = false;
};

// The clock of the running app (one per process).
Clock& clock();

}  // namespace runtime
