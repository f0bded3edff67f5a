/*
 * Makes reachability monitors with a preset answer. Starting one queues a task on the runtime
 * clock, and that task records the answer and dispatches the event; stopping cancels a task still
 * waiting.
 */
#include "app/fixed_reachability.h"

#include <memory>

#include "runtime/core/clock.h"

namespace app {

namespace {

class FixedReachability : public platform::Reachability {
  public:
    explicit FixedReachability(bool online) : _online(online) {}

    void start() override {
        // A nonzero id means an answer is pending, so a second start does not queue another.
        if (_task) return;
        auto self = std::static_pointer_cast<FixedReachability>(shared_from_this());
        _task = runtime::clock().callLater(0, self, [this] {
            _task = 0;
            _answered = true;
            platform::ReachabilityEvent e(_online);
            dispatchEvent(e);
        });
    }
    void stop() override {
        runtime::clock().cancel(_task);
        _task = 0;
    }
    // False until the first answer is out, even when online.
    bool isAvailable() const override { return _answered && _online; }

  private:
    bool _online;
    bool _answered = false;
    runtime::TaskId _task = 0;
};

}  // namespace

platform::ReachabilityFactory fixedReachability(bool online) {
    return [online](std::string_view) { return std::make_shared<FixedReachability>(online); };
}

}  // namespace app
