/*
 * Checks the HTTP client against servers on the local machine. A request returns at once, the
 * transfer runs in real time, and its outcome is posted to the virtual clock, where one of the
 * callbacks runs. Tests therefore wait with Http::waitIdle and then call runDue, which settle does
 * in one step. Result records what arrived, and LogCapture shows what a failure wrote to the log.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "platform_test_support.h"
#include "runtime/core/clock.h"
#include "runtime/core/scope.h"
#include "testing/test_server.h"

namespace platform {
namespace {

using platform_test::LogCapture;
using Server = ::testing::TestServer;

// The length is given because the data holds zero bytes; without it the string would end at the
// first one.
const std::string TINY_PNG(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06"
    "\x00"
    "\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x08\x1b\x00\x10"
    "\x79"
    "\x03\x7e\x7d\x63\xce\xd7\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    72);  // 2 x 1: opaque red, then green at alpha 128

// What a request ended with, as its callbacks saw it.
struct Result {
    // Shared by all the callbacks, so 1 means the request ended exactly once, whichever way it
    // ended.
    int calls = 0;
    std::optional<HttpResponse> response;
    std::optional<HttpError> error;
    std::shared_ptr<runtime::BitmapData> image;

    OnHttpResponse onDone() {
        // Captures this, so a Result must stay in place until its request has answered or been
        // dropped.
        return [this](const HttpResponse& r) { ++calls, response = r; };
    }
    OnHttpError onError() {
        return [this](const HttpError& e) { ++calls, error = e; };
    }
    OnHttpImage onImage() {
        return [this](std::shared_ptr<runtime::BitmapData> b) { ++calls, image = std::move(b); };
    }
};

class HttpTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    void TearDown() override {
        // Lets go of replies still held when a test stops early, then drops whatever requests
        // remain so that none calls into a finished test.
        server.releaseHeld();
        Http::cancelAll();
    }
    // Real network time passes here only; the virtual clock stands still until the callbacks run.
    void settle() {
        ASSERT_TRUE(Http::waitIdle(10000));
        runtime::clock().runDue();
    }

    Server server;
};

TEST_F(HttpTest, GetAndPostArriveAsSentAndAnswerOnTheClock) {
    Result get, post;
    // The stray & at the start and the ready-made %20 must reach the server untouched; the client
    // may not tidy or encode the query again.
    Http::get(server.url("/android_devices/add?&registration_id=t%201&app_id=81"), get.onDone(),
              get.onError());
    // Fields are sent in this order. In the body a space becomes %20 and the & inside the value
    // %26, since a bare & would start a new field.
    const std::vector<FormField> form = {{"feedback", "Fun & games"}, {"gender", "F"}, {"age_group", "NONE"}};
    Http::post(server.url("/feedback/submit"), form, post.onDone(), post.onError());
    EXPECT_EQ(get.calls + post.calls, 0);  // never inside the call
    ASSERT_TRUE(Http::waitIdle(10000));
    EXPECT_EQ(get.calls + post.calls, 0);  // posted, waiting for its turn on the clock
    runtime::clock().runDue();

    ASSERT_TRUE(get.response && post.response);
    EXPECT_EQ(get.response->status, 200);
    EXPECT_EQ(get.response->body, "ok");
    auto registrations = server.deviceRegistrations();
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].method, "GET");
    EXPECT_EQ(registrations[0].query, "&registration_id=t%201&app_id=81");
    auto feedback = server.feedbackSubmissions();
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedback[0].method, "POST");
    EXPECT_EQ(feedback[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(feedback[0].body, "feedback=Fun%20%26%20games&gender=F&age_group=NONE");
    EXPECT_EQ(get.calls + post.calls, 2);
    EXPECT_EQ(Http::inFlight(), 0u);
}

TEST_F(HttpTest, ServerErrorIsAResponseWithItsStatus) {
    server.setInitReply("oops", 500);
    Result r;
    Http::get(server.url("/games/init?game_id=rumbleton_android"), r.onDone(), r.onError());
    settle();
    // Any complete HTTP reply goes to the response callback, even a 500; the caller has to look at
    // isOk.
    ASSERT_TRUE(r.response);
    EXPECT_EQ(r.response->status, 500);
    EXPECT_FALSE(r.response->isOk());
    EXPECT_EQ(r.response->body, "oops");
}

TEST_F(HttpTest, RefusedConnectionFailsAndTheLogLeavesTheQueryOut) {
    // Started only to get an address, then stopped, so that the connection is refused.
    Server closed;
    ASSERT_TRUE(closed.start());
    std::string url = closed.url("/android_devices/add?registration_id=SECRET");
    closed.stop();
    LogCapture log;
    Result r;
    Http::get(url, r.onDone(), r.onError());
    settle();
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->kind, HttpError::Kind::Connect);
    EXPECT_EQ(r.calls, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("/android_devices/add"));
    // The query can carry a registration id, so the log keeps the path alone.
    EXPECT_FALSE(log.contains("SECRET"));
}

// Answers every connection on 127.0.0.1 with the same bytes, whatever was asked, then closes it.
class RawServer {
  public:
    explicit RawServer(std::string reply) : _reply(std::move(reply)) {
        _fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port was left at 0, which lets the system pick a free one; getsockname then reads
        // back which. If a step fails, the constructor returns with no thread and port 0.
        if (::bind(_fd, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(_fd, 4) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        _port = ntohs(address.sin_port);
        // Started last, when the socket listens and the reply is in place, as the thread uses
        // both.
        _thread = std::thread([this] {
            for (;;) {
                int client = ::accept(_fd, nullptr, nullptr);
                // The way out of the loop: once the destructor shuts the socket down, accept
                // fails.
                if (client < 0) return;
                char request[4096];
                (void)::recv(client, request, sizeof request, 0);
                (void)::send(client, _reply.data(), _reply.size(), MSG_NOSIGNAL);
                ::close(client);
            }
        });
    }
    ~RawServer() {
        ::shutdown(_fd, SHUT_RDWR);
        // Joined between shutdown and close, so the thread is gone before the descriptor is given
        // up and its number can be used again. There is no thread to join if the constructor
        // returned early.
        if (_thread.joinable()) _thread.join();
        ::close(_fd);
    }
    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }

  private:
    std::string _reply;
    int _fd = -1;
    int _port = 0;
    std::thread _thread;
};

// The address was fine; the log and the caller must point at the server, not at the address.
TEST_F(HttpTest, AReplyThatIsNotHttpIsTheServersFault) {
    // A greeting of another protocol, a connection closed without a byte, and binary data. The
    // last has its length given because it contains zero bytes.
    for (std::string reply : {std::string("SSH-2.0-OpenSSH_9.2\r\n"), std::string(""),
                              std::string("\x16\x03\x01\x00\xa5\x01\x00", 7)}) {
        SCOPED_TRACE(reply);
        RawServer raw(reply);
        LogCapture log;
        Result r;
        Http::get(raw.url("/games/init?game_id=x"), r.onDone(), r.onError());
        settle();
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->kind, HttpError::Kind::BadReply) << r.error->message;
        ASSERT_EQ(log.lines().size(), 1u) << log.all();
        EXPECT_TRUE(log.contains("bad reply from the server")) << log.all();
        EXPECT_FALSE(log.contains("bad address")) << log.all();
    }
}

TEST_F(HttpTest, RepliesPastTheSizeLimitFail) {
    const std::size_t limit = 100000;
    // A chunked reply does not state its total ahead, so its bytes have to be counted as they come
    // in. The limit itself is allowed: 100000 bytes fit, 100001 do not.
    const struct {
        const char* name;
        std::size_t bytes;
        bool chunked;
        bool fits;
    } cases[] = {{"announced", limit + 1, false, false},
                 {"chunked", limit + 1, true, false},
                 {"far over, chunked", 50 * limit, true, false},
                 {"exactly the limit", limit, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("/big", Server::Reply{.body = std::string(c.bytes, 'x'), .chunked = c.chunked});
        LogCapture log;
        Result r;
        Http::get(server.url("/big"), r.onDone(), r.onError(), {.maxBytes = limit});
        settle();
        EXPECT_EQ(r.calls, 1);
        if (c.fits) {
            ASSERT_TRUE(r.response);
            EXPECT_EQ(r.response->body.size(), limit);
        } else {
            ASSERT_TRUE(r.error);
            EXPECT_EQ(r.error->kind, HttpError::Kind::TooLarge);
        }
    }
}

TEST_F(HttpTest, SlowReplyNeverHoldsUpFramesAndArrivesLater) {
    server.holdReplies(true);
    Result r;
    Http::get(server.url("/games/init"), r.onDone(), r.onError());
    int frames = 0;
    runtime::TaskId next = 0;
    // Each frame books the next one 20 ms on, so 2000 ms of clock time make 100 frames, provided
    // the held request blocks none of them.
    std::function<void()> frame = [&] {
        ++frames;
        next = runtime::clock().callLater(20, frame);
    };
    next = runtime::clock().callLater(20, frame);
    runtime::clock().advance(2000);
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(r.calls, 0);
    EXPECT_EQ(Http::inFlight(), 1u);

    server.holdReplies(false);
    settle();
    ASSERT_TRUE(r.response);
    EXPECT_EQ(r.response->body, R"({"result":{}})");
    // The frame still booked refers to locals of this test, so it must not outlive them.
    runtime::clock().cancel(next);
}

TEST_F(HttpTest, NoReplyWithinTheTimeOutFailsOnceOnTheClock) {
    server.holdReplies(true);
    Result r;
    LogCapture log;
    Http::get(server.url("/games/init"), r.onDone(), r.onError(), {.timeoutMs = 3000});
    // The time-out follows the virtual clock to the millisecond: nothing at 2999, the error at
    // 3000.
    runtime::clock().advance(2999);
    EXPECT_EQ(r.calls, 0);
    runtime::clock().advance(1);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->kind, HttpError::Kind::Timeout);
    EXPECT_EQ(log.lines().size(), 1u);

    server.holdReplies(false);  // the late reply finds nobody waiting
    settle();
    EXPECT_EQ(r.calls, 1);
}

TEST_F(HttpTest, EndingTheScopeOrCancellingDropsTheCallback) {
    Result inFlight, posted, cancelled, appScope;
    runtime::ScopeId module = runtime::newScope();
    {
        runtime::ScopeGuard in(module);
        Http::get(server.url("/games/init"), inFlight.onDone(), inFlight.onError());
    }
    // The request belongs to the scope that was current when get was called, so ending that scope
    // takes it out of flight at once.
    runtime::endScope(module);  // still on the wire
    EXPECT_EQ(Http::inFlight(), 0u);

    runtime::ScopeId other = runtime::newScope();
    {
        runtime::ScopeGuard in(other);
        Http::get(server.url("/games/init"), posted.onDone(), posted.onError());
    }
    HttpRequestId id = Http::get(server.url("/games/init"), cancelled.onDone(), cancelled.onError());
    Http::get(server.url("/games/init"), appScope.onDone(), appScope.onError());
    // Now the remaining requests are finished but no callback has run, which is the last moment at
    // which they can still be dropped.
    ASSERT_TRUE(Http::waitIdle(10000));
    runtime::endScope(other);  // finished, its callback waiting on the clock
    Http::cancel(id);
    runtime::clock().runDue();

    EXPECT_EQ(inFlight.calls + posted.calls + cancelled.calls, 0);
    // Made outside both guards, it still answers, so the silence of the others is not just a clock
    // that never ran.
    EXPECT_EQ(appScope.calls, 1);
}

TEST_F(HttpTest, OnlyWebAddressesAreFetchedRedirectsIncluded) {
    server.setReply(
        "/jump",
        Server::Reply{
            .status = 302, .body = "", .chunked = false, .headers = {{"Location", "file:///etc/passwd"}}});
    // Two other schemes, a path with no host, and a web address that redirects to a file. The last
    // looks fine until the reply comes, so the target of a redirect has to be checked as well.
    for (std::string url : {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/"),
                            std::string("/games/init"), server.url("/jump")}) {
        SCOPED_TRACE(url);
        LogCapture log;
        Result r;
        Http::get(url, r.onDone(), r.onError());
        // Even an address refused outright is reported later, not from inside get.
        EXPECT_EQ(r.calls, 0);
        settle();
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->kind, HttpError::Kind::BadUrl) << r.error->message;
        EXPECT_FALSE(r.response);
    }
}

TEST_F(HttpTest, ImagesDecodeToPremultipliedPixels) {
    server.setImage("/promo/a.png", TINY_PNG);
    Result r;
    Http::loadImage(server.url("/promo/a.png"), r.onImage(), r.onError());
    settle();
    ASSERT_TRUE(r.image);
    EXPECT_EQ(r.image->width, 2);
    EXPECT_EQ(r.image->height, 1);
    // Alpha is the top byte, then red, green and blue. Opaque red stays as it is; full green at
    // alpha 128 is scaled to 255 * 128 / 255 = 128, which gives 0x80008000.
    EXPECT_EQ(r.image->pixels, (std::vector<std::uint32_t>{0xFFFF0000u, 0x80008000u}));
}

TEST_F(HttpTest, ImagesThatCannotBeShownFail) {
    std::string huge = TINY_PNG;
    huge[16] = 0x7F;  // the header claims a width of about two billion pixels
    // The first 45 of 72 bytes keep the whole header and break off in the pixel data, so reading
    // the size alone does not reveal the damage. The 404 carries a good picture: loadImage must go
    // by the status first, and unlike get it treats a bad status as an error.
    const struct {
        const char* name;
        Server::Reply reply;
        HttpError::Kind kind;
    } cases[] = {
        {"not a PNG", {.body = "<html>hello</html>"}, HttpError::Kind::BadImage},
        {"cut short", {.body = TINY_PNG.substr(0, 45)}, HttpError::Kind::BadImage},
        {"huge canvas", {.body = huge}, HttpError::Kind::BadImage},
        {"missing", {.status = 404, .body = TINY_PNG}, HttpError::Kind::Status},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("/promo/bad.png", c.reply);
        LogCapture log;
        Result r;
        Http::loadImage(server.url("/promo/bad.png"), r.onImage(), r.onError());
        settle();
        EXPECT_EQ(r.calls, 1);
        EXPECT_FALSE(r.image);
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->kind, c.kind) << r.error->message;
        // Each failure is logged once, not again at every layer it passes.
        EXPECT_EQ(log.lines().size(), 1u) << log.all();
    }
}

}  // namespace
}  // namespace platform
