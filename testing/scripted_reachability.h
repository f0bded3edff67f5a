#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/reachability.h"
#include "testing/call_log.h"

namespace testing {

class ScriptedReachability : public platform::Reachability {
  public:
    explicit ScriptedReachability(std::string address) : _address(std::move(address)) {}
    void start() override {
        log.add("start");
        _started = true;
    }
    void stop() override {
        log.add("stop");
        _started = false;
    }
    bool isAvailable() const override { return _available; }

    const std::string& address() const { return _address; }
    bool isStarted() const { return _started; }
    // Sets the availability and dispatches STATUS at once, started or not.
    void fireStatus(bool available) {
        _available = available;
        platform::ReachabilityEvent e(available);
        dispatchEvent(e);
    }
    CallLog log;

  private:
    std::string _address;
    bool _started = false;
    bool _available = false;
};

// Makes the monitors and switches all of them at once.
class ScriptedNetwork {
  public:
    using Monitors = std::vector<std::shared_ptr<ScriptedReachability>>;

    // The factory shares the list, so it stays valid after this object is gone.
    platform::ReachabilityFactory factory() {
        return [monitors = _monitors](std::string_view address) {
            auto m = std::make_shared<ScriptedReachability>(std::string(address));
            monitors->push_back(m);
            return m;
        };
    }
    // Every started monitor reports, oldest first.
    void setOnline(bool online) {
        auto monitors = *_monitors;
        for (auto& m : monitors)
            if (m->isStarted()) m->fireStatus(online);
    }
    const Monitors& monitors() const { return *_monitors; }

  private:
    std::shared_ptr<Monitors> _monitors = std::make_shared<Monitors>();
};

}  // namespace testing
