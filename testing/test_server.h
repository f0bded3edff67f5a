#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testing {

// A small HTTP/1.1 server on 127.0.0.1 for tests: it stands in for the configuration, feedback and push
// servers. It runs on threads of its own (the product's one-thread rule does not bind a test tool) and
// closes every connection after one reply.
class TestServer {
  public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        bool chunked = false;  // no Content-Length, the body in chunks
        std::vector<std::pair<std::string, std::string>> headers = {};
    };
    struct Request {
        std::string method;
        std::string path;   // without the query
        std::string query;  // after '?', as sent
        std::string contentType;
        std::string body;
    };

    // Serves "/games/init" (an empty result), "/feedback/submit" and "/android_devices/add" ("ok").
    TestServer();
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Listens on a free port; false when it cannot.
    bool start();
    void stop();
    int port() const { return _port; }
    std::string url(std::string_view pathAndQuery = "") const;

    void setReply(const std::string& path, Reply reply);
    void setInitReply(std::string json, int status = 200);
    void setImage(const std::string& path, std::string png);

    // While held, replies wait (at most 10 s of real time, so a test never hangs) until released.
    void holdReplies(bool hold);
    void releaseHeld();
    std::size_t heldCount() const;

    // Requests are recorded before they are answered.
    std::vector<Request> requests(std::string_view path = {}) const;
    std::vector<Request> feedbackSubmissions() const { return requests("/feedback/submit"); }
    std::vector<Request> deviceRegistrations() const { return requests("/android_devices/add"); }

  private:
    void acceptLoop();
    void serve(int fd);

    int _listenFd = -1;
    int _port = 0;
    bool _stopping = false;
    std::thread _acceptor;
    std::vector<std::thread> _connections;

    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::map<std::string, Reply> _replies;
    std::vector<Request> _requests;
    bool _hold = false;
    std::uint64_t _releaseGeneration = 0;
    std::size_t _held = 0;
};

}  // namespace testing
