/*
 * Runs callbacks in order of due time on a clock that moves only when told to. Tasks sit in a map
 * sorted by due time and sequence number, with a second index from id to key for cancelling; both
 * must change together. Every way of advancing ends in advanceToUs.
 */
#include "runtime/core/clock.h"

#include <exception>
#include <string>

#include "runtime/core/log.h"

namespace runtime {

Clock& clock() {
    static Clock instance;
    return instance;
}

namespace {
void endClockScope(ScopeId scope) {
    clock().cancelScope(scope);
}
}  // namespace

Clock::Clock() {
    addScopeEnder(&endClockScope);
}
Clock::~Clock() = default;

TaskId Clock::callAtUs(std::int64_t atUs, std::function<void()> fn) {
    // A past instant becomes now, so running the task can't turn time back.
    if (atUs < _nowUs) atUs = _nowUs;
    TaskId id = ++_lastId;
    Key key{atUs, ++_sequence};
    _tasks.emplace(key, Task{id, currentScope(), std::move(fn)});
    _byId.emplace(id, key);
    return id;
}

TaskId Clock::callLater(double delayMs, std::function<void()> fn) {
    if (delayMs < 0) delayMs = 0;
    // Adding 0.5 rounds to the nearest microsecond: 0.0016 ms becomes 2, not 1.
    return callAtUs(_nowUs + static_cast<std::int64_t>(delayMs * 1000.0 + 0.5), std::move(fn));
}

void Clock::cancel(TaskId id) {
    auto it = _byId.find(id);
    if (it == _byId.end()) return;
    _tasks.erase(it->second);
    _byId.erase(it);
}

void Clock::advance(double ms) {
    if (ms < 0) ms = 0;
    advanceToUs(_nowUs + static_cast<std::int64_t>(ms * 1000.0 + 0.5));
}

void Clock::advanceToUs(std::int64_t targetUs) {
    if (targetUs < _nowUs) targetUs = _nowUs;
    for (;;) {
        // Polling comes before choosing the task, because a poller may post an earlier one.
        poll();
        auto first = _tasks.begin();
        if (first == _tasks.end() || first->first.first > targetUs) break;
        _nowUs = first->first.first;
        Task task = std::move(first->second);
        // The task leaves both indexes before it runs, so it may schedule or cancel freely, itself
        // included.
        _tasks.erase(first);
        _byId.erase(task.id);
        ScopeGuard scope(task.scope);
        try {
            task.fn();
        } catch (const std::exception& e) {
            logError(std::string("clock: task failed: ") + e.what() + "; went on with the next");
        }
    }
    _nowUs = targetUs;
}

std::int64_t Clock::nextDueUs() const {
    return _tasks.empty() ? -1 : _tasks.begin()->first.first;
}

Clock::PollerId Clock::addPoller(std::function<void()> fn) {
    _pollers.emplace_back(++_lastPoller, std::move(fn));
    return _lastPoller;
}

void Clock::removePoller(PollerId id) {
    for (auto it = _pollers.begin(); it != _pollers.end(); ++it) {
        if (it->first == id) {
            if (_polling)
                it->second = nullptr;  // the poll loop is walking the list; drop it afterwards
            else
                _pollers.erase(it);
            return;
        }
    }
}

void Clock::poll() {
    if (_polling) return;
    _polling = true;
    for (std::size_t i = 0; i < _pollers.size(); ++i) {
        // The call uses a copy and an index, since a poller may add others and reallocate the
        // list, or remove itself.
        auto fn = _pollers[i].second;
        if (fn) fn();
    }
    std::erase_if(_pollers, [](const auto& p) { return !p.second; });
    _polling = false;
}

void Clock::cancelScope(ScopeId scope) {
    for (auto it = _tasks.begin(); it != _tasks.end();) {
        if (it->second.scope == scope) {
            _byId.erase(it->second.id);
            it = _tasks.erase(it);
        } else {
            ++it;
        }
    }
}

// Id and sequence counters keep counting, so an old TaskId can't match a new task.
void Clock::reset() {
    _tasks.clear();
    _byId.clear();
    _pollers.clear();
    _nowUs = 0;
}

}  // namespace runtime
