#pragma once

#include <memory>
#include <string>

#include "platform/http.h"
#include "platform/reachability.h"
#include "runtime/core/clock.h"

namespace platform {

struct HttpReachabilityDef {
    double intervalMs = 15000;  // between the end of one probe and the next
    double timeoutMs = 5000;
};

// Probes the address with a GET: a 2xx reply is online; any other status, a timeout or no connection
// is offline. Reports the first answer and every change.
class HttpReachability : public Reachability {
  public:
    static std::shared_ptr<HttpReachability> create(std::string_view address, HttpReachabilityDef def = {});
    static ReachabilityFactory factory(HttpReachabilityDef def = {});
    ~HttpReachability() override;

    void start() override;
    void stop() override;
    bool isAvailable() const override { return _available; }

    // Use create(): a monitor that no shared_ptr owns never reports.
    HttpReachability(std::string_view address, HttpReachabilityDef def);

  private:
    void probe();
    void answered(bool available);

    std::string _address;
    HttpReachabilityDef _def;
    bool _running = false;
    bool _answered = false;
    bool _available = false;
    HttpRequestId _request = 0;
    runtime::TaskId _next = 0;
};

}  // namespace platform
