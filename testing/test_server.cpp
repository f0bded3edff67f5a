/*
 * Serves canned HTTP replies on the loopback address. One thread accepts connections and gives
 * each its own thread, which reads a single request, records it, picks the reply set for its path,
 * waits if replies are being held, then sends and closes. A mutex guards the replies, the recorded
 * requests and the hold state between the test and these threads, and a condition variable wakes
 * held connections. Stopping wakes them as well and joins the threads before the listening socket
 * is closed.
 */
#include "testing/test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace testing {
namespace {

std::string reasonFor(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

void sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // May take only part of the bytes, hence the loop. MSG_NOSIGNAL makes writing to a closed
        // connection return an error; SIGPIPE would by default end the process.
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the client went away (an aborted oversized reply)
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Folds ASCII letters whatever the locale, as header names compare without regard to case.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Reads until the headers and the announced body are in, or the client stalls for 5 s.
bool readRequest(int fd, TestServer::Request& out) {
    std::string data;
    std::size_t headerEnd = std::string::npos, contentLength = 0;
    char buffer[8192];
    for (;;) {
        // The 4 is the length of the blank-line marker: headers ending at offset 100 with a body
        // of 20 need 124 bytes. Without a content-length the request is complete at the marker.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
        pollfd p{fd, POLLIN, 0};
        // The timeout starts anew with each read, so a slow client that keeps sending is not cut
        // off.
        if (::poll(&p, 1, 5000) <= 0) return false;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(n));
        // The headers are parsed once, when their end first appears. Searching all the data so far
        // finds a marker split across two reads.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            std::string head = data.substr(0, headerEnd);
            std::size_t lineEnd = head.find("\r\n");
            std::string requestLine = head.substr(0, lineEnd);
            // The first and last spaces enclose the target: "GET /a?b=1 HTTP/1.1" gives "GET" and
            // "/a?b=1". A line with fewer than two spaces is refused.
            std::size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
            if (sp1 == std::string::npos || sp2 <= sp1) return false;
            out.method = requestLine.substr(0, sp1);
            std::string target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
            std::size_t q = target.find('?');
            // Without a question mark q is npos, and substr takes the whole target.
            out.path = target.substr(0, q);
            out.query = q == std::string::npos ? "" : target.substr(q + 1);
            // Stays on the line break before each header, so at + 2 is where that header starts.
            // It is npos when no headers follow the request line, which skips the loop.
            std::size_t at = lineEnd;
            while (at != std::string::npos && at < head.size()) {
                std::size_t next = head.find("\r\n", at + 2);
                std::string line =
                    head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
                std::size_t colon = line.find(':');
                if (colon != std::string::npos) {
                    std::string name = lower(line.substr(0, colon));
                    std::string value = line.substr(colon + 1);
                    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
                    if (name == "content-length") contentLength = std::strtoul(value.c_str(), nullptr, 10);
                    if (name == "content-type") out.contentType = value;
                }
                at = next;
            }
        }
    }
    out.body = data.substr(headerEnd + 4, contentLength);
    return true;
}

}  // namespace

// Sets the replies that are there from the start; setReply can replace them, and a path without
// one gets a 404.
TestServer::TestServer() {
    _replies["/games/init"] = Reply{200, R"({"result":{}})", "application/json"};
    _replies["/feedback/submit"] = Reply{200, "ok"};
    _replies["/android_devices/add"] = Reply{200, "ok"};
}

TestServer::~TestServer() {
    stop();
}

bool TestServer::start() {
    // Starting a running server keeps its port and thread.
    if (_listenFd >= 0) return true;
    _listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_listenFd < 0) return false;
    int yes = 1;
    ::setsockopt(_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname reads back below for url.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listenFd, 64) != 0 ||
        ::getsockname(_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(_listenFd);
        _listenFd = -1;
        return false;
    }
    _port = ntohs(address.sin_port);
    // Without this a server started again after stop would leave its accept loop at once.
    _stopping = false;
    _acceptor = std::thread([this] { acceptLoop(); });
    return true;
}

void TestServer::stop() {
    if (_listenFd < 0) return;
    {
        std::lock_guard lock(_mutex);
        // Changed under the mutex, so a held connection cannot miss it between checking its
        // condition and falling asleep.
        _stopping = true;
    }
    _released.notify_all();
    // The acceptor goes first because it adds to _connections; once it has ended, the list no
    // longer grows under the loop below. The mutex must be free here, since the threads being
    // joined need it to finish.
    if (_acceptor.joinable()) _acceptor.join();
    for (auto& t : _connections)
        if (t.joinable()) t.join();
    _connections.clear();
    ::close(_listenFd);
    _listenFd = -1;
}

std::string TestServer::url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(pathAndQuery);
}

void TestServer::setReply(const std::string& path, Reply reply) {
    std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

void TestServer::setInitReply(std::string json, int status) {
    setReply("/games/init", Reply{status, std::move(json), "application/json"});
}

void TestServer::setImage(const std::string& path, std::string png) {
    setReply(path, Reply{200, std::move(png), "image/png"});
}

void TestServer::holdReplies(bool hold) {
    {
        std::lock_guard lock(_mutex);
        _hold = hold;
        // Waiting connections watch this number and not _hold, so they go on even if holding is
        // switched on again before they wake.
        if (!hold) ++_releaseGeneration;
    }
    _released.notify_all();
}

// Frees the connections waiting now but leaves _hold as it is, so while holding is on later
// requests still wait.
void TestServer::releaseHeld() {
    {
        std::lock_guard lock(_mutex);
        ++_releaseGeneration;
    }
    _released.notify_all();
}

std::size_t TestServer::heldCount() const {
    std::lock_guard lock(_mutex);
    return _held;
}

std::vector<TestServer::Request> TestServer::requests(std::string_view path) const {
    // Copies are made under the lock because connection threads may be adding requests meanwhile.
    // An empty path returns all of them.
    std::lock_guard lock(_mutex);
    std::vector<Request> out;
    for (const auto& r : _requests)
        if (path.empty() || r.path == path) out.push_back(r);
    return out;
}

void TestServer::acceptLoop() {
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) return;
        }
        pollfd p{_listenFd, POLLIN, 0};
        // The short timeout brings the loop back to check _stopping even when nobody connects.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(_mutex);
        _connections.emplace_back([this, fd] { serve(fd); });
    }
}

void TestServer::serve(int fd) {
    Request request;
    if (!readRequest(fd, request)) {
        ::close(fd);
        return;
    }
    Reply reply{404, "not found"};
    {
        std::unique_lock lock(_mutex);
        // Recorded before any wait, so a test can inspect a request whose reply is still held.
        _requests.push_back(request);
        // Copied before the wait, so a reply set during a hold applies to later requests only.
        if (auto it = _replies.find(request.path); it != _replies.end()) reply = it->second;
        if (_hold) {
            ++_held;
            std::uint64_t generation = _releaseGeneration;
            // Sleeping gives up the mutex, so others can work meanwhile. A connection that noted
            // generation 4 goes on when it becomes 5, on stop, or after 10 s, when the reply is
            // sent anyway.
            _released.wait_for(lock, std::chrono::seconds(10),
                               [&] { return _stopping || _releaseGeneration != generation; });
            --_held;
        }
    }
    // From here on the mutex is free, so a slow client does not block other connections.
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonFor(reply.status) +
                       "\r\nContent-Type: " + reply.contentType + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
    if (reply.chunked) {
        sendAll(fd, head + "Transfer-Encoding: chunked\r\n\r\n");
        constexpr std::size_t CHUNK = 16384;
        // Each piece goes out as its size in hex, a line break, the bytes and another line break.
        // A body of 20000 bytes makes chunks of 4000 and e20 hex (16384 and 3616); an empty body
        // sends just the closing zero chunk.
        for (std::size_t at = 0; at < reply.body.size(); at += CHUNK) {
            std::string_view piece = std::string_view(reply.body).substr(at, CHUNK);
            char size[32];
            std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
            sendAll(fd, size);
            sendAll(fd, piece);
            sendAll(fd, "\r\n");
        }
        sendAll(fd, "0\r\n\r\n");
    } else {
        sendAll(fd, head + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n");
        sendAll(fd, reply.body);
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace testing
