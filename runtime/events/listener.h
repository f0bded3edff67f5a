#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "runtime/events/event.h"

namespace runtime {

// A token that lives exactly as long as the object, usable from the object's constructor on (unlike
// weak_from_this, which is empty until a shared_ptr owns the object). Dispatchers carry one, so code may
// register its own member functions as listeners while it is being built.
class Alive {
  public:
    virtual ~Alive() = default;
    std::weak_ptr<const void> aliveToken() const { return _token; }
    // Keeps the object alive for a call, once a shared_ptr owns it; null before that.
    virtual std::shared_ptr<const void> holdSelf() const = 0;

  private:
    std::shared_ptr<const char> _token = std::make_shared<const char>('\0');
};

// A callable registered on a dispatcher. A listener made from a member function holds its object weakly
// (a destroyed object is never called) and equals any other listener made from the same member function
// of the same object, so it can be removed by building it again. A listener made from a plain function
// equals only its own copies.
class Listener {
  public:
    using Fn = std::function<void(Event&)>;

    Listener() = default;
    Listener(Fn fn) : _fn(std::make_shared<Fn>(std::move(fn))) {}

    template <class T, class E>
    Listener(T* object, void (T::*method)(E&))
        : _fn(std::make_shared<Fn>([object, method](Event& e) {
              if (auto* typed = dynamic_cast<E*>(&e)) (object->*method)(*typed);
          })) {
        bindOwner(object, &method, sizeof(method));
    }

    template <class T>
    Listener(T* object, void (T::*method)())
        : _fn(std::make_shared<Fn>([object, method](Event&) { (object->*method)(); })) {
        bindOwner(object, &method, sizeof(method));
    }

    bool operator==(const Listener& other) const {
        if (_object || other._object) return _object == other._object && _method == other._method;
        return _fn == other._fn;
    }
    explicit operator bool() const { return _fn != nullptr; }
    // True once the object of a member-function listener is gone.
    bool expired() const { return _owned && (_alive ? _token.expired() : _owner.expired()); }
    // Keeps the owner alive for the call; does nothing when it is gone.
    void operator()(Event& event) const;

  private:
    template <class T>
    void bindOwner(T* object, const void* method, std::size_t size) {
        static_assert(sizeof(void(Listener::*)()) <= 16);
        _object = object;
        std::memcpy(_method.data(), method, size);
        _owned = true;
        if constexpr (std::is_base_of_v<Alive, T>) {
            _alive = object;
            _token = object->aliveToken();
        } else {
            _owner = object->weak_from_this();
            if (_owner.expired()) warnUnowned();
        }
    }
    static void warnUnowned();

    std::shared_ptr<Fn> _fn;
    std::weak_ptr<const void> _owner;
    const Alive* _alive = nullptr;  // valid while _token lives
    std::weak_ptr<const void> _token;
    bool _owned = false;
    const void* _object = nullptr;
    std::array<unsigned char, 16> _method{};
};

template <class T, class E>
Listener listen(T* object, void (T::*method)(E&)) {
    return Listener(object, method);
}
template <class T>
Listener listen(T* object, void (T::*method)()) {
    return Listener(object, method);
}

}  // namespace runtime
