#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace testing {

// The calls made on a test double, in order, each as its name and its arguments as text.
struct Call {
    std::string name;
    std::vector<std::string> args;
    bool operator==(const Call&) const = default;
};

class CallLog {
  public:
    void add(std::string name, std::vector<std::string> args = {}) {
        _calls.push_back({std::move(name), std::move(args)});
    }
    const std::vector<Call>& calls() const { return _calls; }
    std::size_t count(std::string_view name) const {
        std::size_t n = 0;
        for (const auto& c : _calls) n += c.name == name;
        return n;
    }
    // The latest call of that name; null when there is none.
    const Call* last(std::string_view name) const {
        for (auto it = _calls.rbegin(); it != _calls.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    void clear() { _calls.clear(); }

  private:
    std::vector<Call> _calls;
};

}  // namespace testing
