#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/links.h"

namespace platform {

struct DesktopLinksDef {
    std::string opener = "xdg-open";  // looked up on PATH; run with the address as its one argument
};

// Opens addresses with the desktop's opener, started directly (never through a shell).
class DesktopLinks : public Links {
  public:
    explicit DesktopLinks(DesktopLinksDef def = {});
    ~DesktopLinks() override;
    DesktopLinks(const DesktopLinks&) = delete;
    DesktopLinks& operator=(const DesktopLinks&) = delete;

    bool open(std::string_view url) override;

  private:
    void reap();

    DesktopLinksDef _def;
    std::vector<pid_t> _children;
    std::uint64_t _poller = 0;
};

}  // namespace platform
