#include "platform/desktop/desktop_push.h"

#include <fstream>
#include <random>
#include <sstream>

#include "platform/data_dir.h"
#include "platform/desktop/desktop_ui_internal.h"
#include "runtime/core/log.h"

namespace platform {

namespace {

constexpr std::size_t TOKEN_LENGTH = 64;

bool isToken(std::string_view text) {
    if (text.size() != TOKEN_LENGTH) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string newToken() {
    std::random_device device;
    std::string token;
    const char* digits = "0123456789abcdef";
    while (token.size() < TOKEN_LENGTH) {
        unsigned v = device();
        for (int i = 0; i < 8 && token.size() < TOKEN_LENGTH; ++i, v >>= 4) token += digits[v & 15];
    }
    return token;
}

}  // namespace

std::filesystem::path DesktopPush::defaultFile() {
    return dataDir() / "push_token";
}

DesktopPush::DesktopPush(std::filesystem::path file) : _file(std::move(file)) {}

std::string DesktopPush::token() {
    if (!_token.empty()) return _token;
    std::error_code ec;
    if (std::filesystem::exists(_file, ec)) {
        std::ifstream in(_file, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (isToken(text)) return _token = text;
        runtime::log("push: " + _file.string() + ": token: not a token; making a new one");
    }
    _token = newToken();
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    std::ofstream out(_file, std::ios::binary | std::ios::trunc);
    out << _token << '\n';
    out.flush();
    if (!out)
        runtime::log("push: " + _file.string() + ": token: cannot write; the token lasts this run only");
    return _token;
}

void DesktopPush::registerForNotifications(std::string_view senderId) {
    (void)senderId;  // no push service to register with on the desktop
    std::weak_ptr<DesktopPush> weak = desktop_ui::weakSelf(this);
    desktop_ui::postOnApp(0, [weak] {
        if (auto self = weak.lock()) {
            PushEvent e(PushEvent::TOKEN, self->token());
            self->dispatchEvent(e);
        }
    });
}

}  // namespace platform
