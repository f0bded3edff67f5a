#include "platform/desktop/desktop_links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <string>

#include "runtime/core/clock.h"
#include "runtime/core/log.h"

extern char** environ;

namespace platform {

namespace {

// Enough of the address to tell what was refused, without its path or query.
std::string schemeOf(std::string_view url) {
    std::string out;
    for (char c : url.substr(
             0, url.find(':') == std::string_view::npos ? 12 : std::min<std::size_t>(url.find(':'), 12))) {
        auto u = static_cast<unsigned char>(c);
        out += u < 0x20 || u >= 0x7f ? '?' : c;
    }
    return out;
}

}  // namespace

DesktopLinks::DesktopLinks(DesktopLinksDef def) : _def(std::move(def)) {}

DesktopLinks::~DesktopLinks() {
    if (_poller) runtime::clock().removePoller(_poller);
}

bool DesktopLinks::open(std::string_view url) {
    if (!isOpenableLink(url)) {
        runtime::log("links: " + schemeOf(url) + ": open: not an http or https address; nothing opened");
        return false;
    }
    std::string address(url);
    std::string opener = _def.opener;
    char* argv[] = {opener.data(), address.data(), nullptr};
    pid_t pid = 0;
    int err = ::posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ);
    if (err != 0) {
        runtime::log("links: " + opener + ": open: could not start (" + std::strerror(err) +
                     "); nothing opened");
        return false;
    }
    _children.push_back(pid);
    if (!_poller) _poller = runtime::clock().addPoller([this] { reap(); });
    return true;
}

// The opener hands the address to the browser and exits; collect it so no zombie stays behind.
void DesktopLinks::reap() {
    std::erase_if(_children, [](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || r < 0;
    });
}

}  // namespace platform
