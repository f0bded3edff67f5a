/*
 * Watches one address by probing it again and again. start() sends the first probe, and each
 * answer sets the timer for the next, so a request and a timer are not pending together. stop()
 * cancels whichever is pending. The callbacks hold weak pointers, so a pending probe does not keep
 * the monitor alive.
 */
#include "platform/desktop/http_reachability.h"

#include "platform/desktop/desktop_ui_internal.h"
#include "runtime/core/scope.h"

namespace platform {

std::shared_ptr<HttpReachability> HttpReachability::create(std::string_view address,
                                                           HttpReachabilityDef def) {
    return std::make_shared<HttpReachability>(address, def);
}

ReachabilityFactory HttpReachability::factory(HttpReachabilityDef def) {
    return [def](std::string_view address) -> std::shared_ptr<Reachability> { return create(address, def); };
}

HttpReachability::HttpReachability(std::string_view address, HttpReachabilityDef def)
    : _address(address), _def(def) {}

HttpReachability::~HttpReachability() {
    stop();
}

void HttpReachability::start() {
    if (_running) return;
    _running = true;
    probe();
}

// Can be called at any time, also twice. The last answer is kept, so after a new start() the same
// answer is not reported again.
void HttpReachability::stop() {
    _running = false;
    if (_request) Http::cancel(_request);
    if (_next) runtime::clock().cancel(_next);
    _request = 0;
    _next = 0;
}

void HttpReachability::probe() {
    _next = 0;
    std::weak_ptr<HttpReachability> weak = desktop_ui::weakSelf(this);
    // The monitor belongs to the app: a module unloading must not cancel its probe.
    runtime::ScopeGuard app(0);
    _request = Http::get(
        _address,
        [weak](const HttpResponse& r) {
            if (auto self = weak.lock()) self->answered(r.isOk());
        },
        [weak](const HttpError&) {
            if (auto self = weak.lock()) self->answered(false);
        },
        {.timeoutMs = _def.timeoutMs, .maxBytes = 64 * 1024});
}

void HttpReachability::answered(bool available) {
    _request = 0;
    if (!_running) return;
    // Answers of true, true, false report the first and the third. A first answer of false is
    // reported too, although _available already starts as false.
    bool report = !_answered || available != _available;
    _answered = true;
    _available = available;
    std::weak_ptr<HttpReachability> weak = desktop_ui::weakSelf(this);
    {
        runtime::ScopeGuard app(0);
        // Set before the event goes out, so a listener that calls stop() cancels this timer too.
        // With the defaults, a probe that times out after 5 s is followed by the next one 20 s
        // after it began.
        _next = runtime::clock().callLater(_def.intervalMs, [weak] {
            if (auto self = weak.lock(); self && self->_running) self->probe();
        });
    }
    if (report) {
        // A listener may drop the last reference to the monitor; this one holds it until
        // dispatchEvent() has returned.
        auto keep = weak_from_this().lock();
        ReachabilityEvent e(available);
        dispatchEvent(e);
    }
}

}  // namespace platform
