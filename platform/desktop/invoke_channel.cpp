/*
 * Passes one short message from a second launch to the running game over a Unix socket and brings
 * back a one-word answer. The sender calls send(), which connects, writes, closes its writing side
 * and waits. The running game calls listen() once and then poll() regularly, which accepts
 * connections, gathers their bytes and answers those that have ended, grown too long or taken too
 * long. Unfinished messages stay in _connections between polls, so a slow sender does not hold up
 * the game.
 */
#include "platform/desktop/invoke_channel.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "platform/data_dir.h"
#include "runtime/core/log.h"

namespace platform {

namespace {

constexpr std::size_t MAX_CONNECTIONS = 4;
constexpr double CONNECTION_SECONDS = 2;
constexpr int ANSWER_WAIT_MS = 2000;

// A steady clock, so a change of the system time cannot stretch or cut a connection's limit. The
// value has a meaning only as a difference.
double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool addressOf(const std::filesystem::path& socket, sockaddr_un& address) {
    std::string path = socket.string();
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // A path as long as the field is refused as well, because one zero byte must remain as its
    // end. With a field of 108 bytes, 107 is the longest path that fits.
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

// Returns a connected, blocking descriptor that the caller must close, or -1 for every kind of
// failure.
int connectTo(const std::filesystem::path& socket) {
    sockaddr_un address;
    if (!addressOf(socket, address)) return -1;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // send() may take just a part, so the loop goes on with the rest. Without MSG_NOSIGNAL,
        // writing to a peer that has gone would raise SIGPIPE, which ends the process by default.
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Asks the kernel who is at the other end, so nothing the sender writes can change the answer. A
// failed query counts as another user.
bool sentBySameUser(int fd) {
    ucred cred{};
    socklen_t size = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == geteuid();
}

}  // namespace

std::filesystem::path InvokeChannel::defaultPath() {
    return dataDir() / "invoke.sock";
}

bool InvokeChannel::isValidReason(std::string_view reason) {
    if (reason.empty() || reason.size() > 64) return false;
    if (!((reason[0] >= 'a' && reason[0] <= 'z') || (reason[0] >= 'A' && reason[0] <= 'Z'))) return false;
    for (char c : reason)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// One message a connection: the reason, a newline, the argument, then the sender closes its side. The
// game answers "ok" or "refused".
InvokeChannel::Sent InvokeChannel::send(const std::filesystem::path& socket, const Invoke& invoke) {
    int fd = connectTo(socket);
    if (fd < 0) return Sent::NobodyListens;
    std::string message = invoke.reason + "\n" + invoke.argument;
    // Closing the writing side marks the end of the message, which poll() sees as a read of 0
    // bytes. The other direction stays open for the answer.
    bool written = writeAll(fd, message) && ::shutdown(fd, SHUT_WR) == 0;
    std::string answer;
    pollfd p{fd, POLLIN, 0};
    // The answer may come in pieces, so this reads until the listener closes, 16 bytes are in or a
    // wait runs out. The 2 s hold for each wait, not for the whole loop.
    while (written && answer.size() < 16 && ::poll(&p, 1, ANSWER_WAIT_MS) > 0) {
        char buf[16];
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        answer.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // A failed write, a missing answer and a partial one all count as Refused.
    return answer == "ok\n" ? Sent::Delivered : Sent::Refused;
}

InvokeChannel::~InvokeChannel() {
    for (auto& c : _connections) close(c);
    // The file is removed only by the channel that bound it. After a refused listen(), _listener
    // is still -1 and another game's socket stays in place.
    if (_listener >= 0) {
        ::close(_listener);
        std::error_code ec;
        std::filesystem::remove(_path, ec);
    }
}

bool InvokeChannel::listen(const std::filesystem::path& socket) {
    auto refuse = [&](std::string_view why) {
        runtime::log("invoke: " + socket.string() + ": " + std::string(why) +
                     "; a second launch cannot reach this game");
        return false;
    };
    if (_listener >= 0) return refuse("already listening");
    sockaddr_un address;
    if (!addressOf(socket, address)) return refuse("the path is too long for a socket");
    struct stat st {};
    // lstat() does not follow a symbolic link, so a link at the path counts as something that is
    // not a socket.
    if (::lstat(address.sun_path, &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) return refuse("something that is not a socket is there; left alone");
        // A connection that succeeds proves that a game is listening, and its socket file must
        // stay.
        if (int other = connectTo(socket); other >= 0) {
            ::close(other);
            return refuse("another game listens there");
        }
        ::unlink(address.sun_path);  // left by a game that ended without removing it
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return refuse(std::strerror(errno));
    // Owner-only from the moment it exists: no other user may hand the game anything.
    mode_t previous = ::umask(0177);
    // bind() creates the socket file: 0777 without the bits of 0177 leaves 0600. The mask belongs
    // to the whole process, so it is put back straight after.
    int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::umask(previous);
    if (bound != 0 || ::listen(fd, static_cast<int>(MAX_CONNECTIONS)) != 0) {
        // Copied before the descriptor is closed, since close() may change errno.
        std::string why = std::strerror(errno);
        ::close(fd);
        return refuse(why);
    }
    // Set last, so a listen() that failed on the way leaves the channel as it was and can be tried
    // again.
    _listener = fd;
    _path = socket;
    return true;
}

// The -1 marks the entry for removal at the end of poll() and makes a second close harmless.
void InvokeChannel::close(Connection& c) {
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
}

std::vector<InvokeChannel::Invoke> InvokeChannel::poll() {
    std::vector<Invoke> out;
    if (_listener < 0) return out;
    // The listener does not block, so accept4() fails as soon as the queue is empty, and that ends
    // the loop.
    for (int fd; (fd = ::accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        // The limit counts connections left over from earlier polls too. Finished ones give up
        // their place at the end of each poll.
        if (_connections.size() >= MAX_CONNECTIONS || !sentBySameUser(fd)) {
            runtime::log("invoke: a connection from another user or one too many; closed");
            ::close(fd);
            continue;
        }
        _connections.push_back({fd, {}, nowSeconds()});
    }
    double now = nowSeconds();
    for (auto& c : _connections) {
        bool ended = false;
        char buf[4096];
        for (;;) {
            ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
            if (n > 0) {
                c.bytes.append(buf, static_cast<std::size_t>(n));
                // Stops reading once the limit is passed. At most 16384 bytes are held before a
                // read of up to 4096, so the buffer stays within 20480 bytes.
                if (c.bytes.size() > MAX_MESSAGE) break;
                continue;
            }
            // Zero means that the sender has closed its side. A negative result, such as when no
            // bytes have arrived yet, leaves the connection for a later poll or the time limit.
            ended = n == 0;
            break;
        }
        std::string_view problem;
        // The length comes first, so a message that is too long is refused even when it has ended.
        // Exactly 16384 bytes, reason and newline included, still pass.
        if (c.bytes.size() > MAX_MESSAGE)
            problem = "longer than 16 KiB";
        else if (!ended && now - c.openedAtSeconds > CONNECTION_SECONDS)
            problem = "not finished within 2 s";
        else if (!ended)
            continue;
        Invoke invoke;
        if (problem.empty()) {
            auto newline = c.bytes.find('\n');
            // Only the first newline divides: "openUrl\na\nb" gives the reason "openUrl" and the
            // argument "a\nb". "openUrl\n" is valid with an empty argument. Without a newline,
            // substr() takes the whole text and the next check refuses it.
            invoke.reason = c.bytes.substr(0, newline);
            if (newline == std::string::npos || !isValidReason(invoke.reason))
                problem = "no reason word before a newline";
            else
                invoke.argument = c.bytes.substr(newline + 1);
        }
        if (problem.empty()) {
            writeAll(c.fd, "ok\n");
            out.push_back(std::move(invoke));
        } else {
            runtime::log("invoke: a message " + std::string(problem) + "; ignored");
            writeAll(c.fd, "refused\n");
        }
        close(c);
    }
    // Removed after the loop, because erasing inside it would invalidate the iteration over
    // _connections.
    std::erase_if(_connections, [](const Connection& c) { return c.fd < 0; });
    return out;
}

}  // namespace platform
