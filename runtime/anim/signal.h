#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/events/listener.h"

namespace runtime {

// A payload-free signal. Listeners run in the order added; one added with addOnce is gone before it runs.
// Adding or removing during a dispatch affects the next dispatch, not the current one.
class Signal {
  public:
    using Fn = std::function<void()>;
    // The handle removes the listener later; listeners have no other identity.
    using Handle = std::shared_ptr<Fn>;

    Handle add(Fn fn) { return insert(std::move(fn), false); }
    Handle addOnce(Fn fn) { return insert(std::move(fn), true); }
    // A member function of a shared-owned object, held weakly.
    template <class T>
    Handle add(T* object, void (T::*method)()) {
        return add(bind(object, method));
    }
    template <class T>
    Handle addOnce(T* object, void (T::*method)()) {
        return addOnce(bind(object, method));
    }
    void remove(const Handle& handle);
    void removeAll();
    int numListeners() const;
    void dispatch();

  private:
    template <class T>
    static Fn bind(T* object, void (T::*method)()) {
        if constexpr (std::is_base_of_v<Alive, T>) {
            std::weak_ptr<const void> token = object->aliveToken();
            return [token, object, method] {
                if (token.expired()) return;
                auto keep = object->holdSelf();
                (object->*method)();
            };
        } else {
            auto weak = object->weak_from_this();
            return [weak, object, method] {
                if (auto keep = weak.lock()) (object->*method)();
            };
        }
    }
    Handle insert(Fn fn, bool once);

    struct Slot {
        Handle fn;
        bool once;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace runtime
