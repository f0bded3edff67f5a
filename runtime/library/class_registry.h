#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/timeline/movie_clip.h"

namespace runtime {

// Code classes bound to library symbols by name ("Prank_0_1", "com.qlo.snv.levels.Level1"). Each library
// owns its registry, so two modules may both bind a class called Level1 and never share it.
class ClassRegistry {
  public:
    using Factory = std::function<std::shared_ptr<MovieClip>()>;

    // Replaces an earlier binding of the name.
    void bind(std::string_view className, Factory factory) {
        _factories[std::string(className)] = std::move(factory);
    }
    template <class T>
    void bind(std::string_view className) {
        bind(className, [] { return std::make_shared<T>(); });
    }
    bool isBound(std::string_view className) const { return _factories.find(className) != _factories.end(); }
    // Null when the name is not bound.
    std::shared_ptr<MovieClip> make(std::string_view className) const {
        auto it = _factories.find(className);
        return it == _factories.end() || !it->second ? nullptr : it->second();
    }

  private:
    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace runtime
