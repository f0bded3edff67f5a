#include "runtime/anim/signal.h"

#include <exception>
#include <string>

#include "runtime/core/log.h"

namespace runtime {

Signal::Handle Signal::insert(Fn fn, bool once) {
    auto handle = std::make_shared<Fn>(std::move(fn));
    _slots.push_back(std::make_shared<Slot>(Slot{handle, once}));
    return handle;
}

void Signal::remove(const Handle& handle) {
    for (auto& s : _slots)
        if (s->fn == handle) s->removed = true;
    std::erase_if(_slots, [](const auto& s) { return s->removed; });
}

void Signal::removeAll() {
    for (auto& s : _slots) s->removed = true;
    _slots.clear();
}

int Signal::numListeners() const {
    return static_cast<int>(_slots.size());
}

void Signal::dispatch() {
    auto snapshot = _slots;
    for (auto& s : snapshot) {
        if (s->removed) continue;
        if (s->once) remove(s->fn);
        try {
            (*s->fn)();
        } catch (const std::exception& e) {
            logError(std::string("signal: listener failed: ") + e.what() + "; went on with the next");
        }
    }
}

}  // namespace runtime
