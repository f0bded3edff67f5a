/*
 * Keeps one token of 64 lowercase hex digits in a file and hands it out as an event. The first
 * call of token() reads the file, or makes a token and tries to store it; later calls answer from
 * memory. registerForNotifications() goes through token() on a later clock turn, so trouble with
 * the file is logged and a token event still follows.
 */
#include "platform/desktop/desktop_push.h"

#include <random>

#include "platform/data_dir.h"
#include "platform/desktop/desktop_ui_internal.h"
#include "platform/whole_file.h"
#include "runtime/core/log.h"

namespace platform {

namespace {

constexpr std::size_t TOKEN_LENGTH = 64;
// A token and its line break, with room to spare; anything longer is not a token file.
constexpr std::size_t MAX_FILE_BYTES = 4096;

bool isToken(std::string_view text) {
    if (text.size() != TOKEN_LENGTH) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// One draw gives up to eight digits, lowest four bits first: 0x1f adds "f1000000". With 32-bit
// draws, 64 digits take eight of them.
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
    WholeFileRead read = readWholeFile(_file, MAX_FILE_BYTES);
    if (read.isOk()) {
        std::string& text = read.bytes;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (isToken(text)) return _token = text;
        runtime::log("push: " + _file.string() + ": token: not a token; making a new one");
    } else if (read.status == WholeFileRead::Status::TooLarge) {
        runtime::log("push: " + _file.string() + ": token: " + read.error + "; making a new one");
    } else if (read.status != WholeFileRead::Status::Missing) {
        // Whatever sits there (a FIFO, a device, a folder) is not ours to replace.
        runtime::log("push: " + _file.string() + ": token: cannot read (" + read.error +
                     "); the token lasts this run only");
        // Returns before the write below, so what is there stays untouched. Setting _token also
        // keeps later calls from trying the file again.
        return _token = newToken();
    }
    // Set before the write, so a failed write still leaves one token for the whole run.
    _token = newToken();
    std::error_code ec;
    // ec is not looked at: a folder that could not be made shows up as a failed write below.
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    removeStaleTemporaries(_file);
    std::string error;
    if (!writeWholeFile(_file, _token + "\n", error))
        runtime::log("push: " + _file.string() + ": token: " + error + "; the token lasts this run only");
    return _token;
}

void DesktopPush::registerForNotifications(std::string_view senderId) {
    (void)senderId;  // no push service to register with on the desktop
    // The service may be gone when the clock gets to the call; then nothing is sent.
    std::weak_ptr<DesktopPush> weak = desktop_ui::weakSelf(this);
    desktop_ui::postOnApp(0, [weak] {
        if (auto self = weak.lock()) {
            PushEvent e(PushEvent::TOKEN, self->token());
            self->dispatchEvent(e);
        }
    });
}

}  // namespace platform
