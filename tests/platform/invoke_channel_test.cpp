/*
 * Runs InvokeChannel from both ends over a real Unix socket in a temporary folder made for each
 * test. One object listens as the running game, while a second launch is played either by
 * InvokeChannel::send or by raw bytes written to the socket. The sender works on another thread
 * because it waits for an answer while the test thread keeps calling poll() on the game. The last
 * test covers who holds the socket path: a live listener, a leftover socket file or an unrelated
 * file.
 */
#include "platform/desktop/invoke_channel.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <future>
#include <string>

#include "testing/log_capture.h"

namespace {

using platform::InvokeChannel;

// The struct starts zeroed and at most sizeof sun_path - 1 bytes are copied, so the path ends in a
// null byte; a longer path would be cut, so callers need a short one.
sockaddr_un unixAddress(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

class InvokeChannelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a writable string and holds
        // the real folder name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "rumbleton-invoke-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        socket = folder / "invoke.sock";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A second launch's raw bytes, sent from another thread while the game polls; returns the answer.
    std::string exchange(InvokeChannel& game, const std::string& bytes,
                         std::vector<InvokeChannel::Invoke>& got) {
        // The async policy forces a real thread: a deferred task would never report ready to
        // wait_for, and the polling loop below would not end.
        auto answer = std::async(std::launch::async, [&] {
            int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address = unixAddress(socket);
            // A failed connect gives an empty answer, which equals neither "ok\n" nor "refused\n",
            // so the caller's comparison fails.
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                return std::string();
            ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            ::shutdown(fd, SHUT_WR);
            std::string out;
            char buf[64];
            // The shutdown above ends the request but leaves the reading side open; this loop then
            // collects the answer until the game closes its end.
            for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
                out.append(buf, static_cast<std::size_t>(n));
            ::close(fd);
            return out;
        });
        // What a poll returns is stored before the future is checked again, so got is filled
        // before the answer is handed back.
        while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            for (auto& i : game.poll()) got.push_back(std::move(i));
        return answer.get();
    }

    std::filesystem::path folder;
    std::filesystem::path socket;
};

TEST_F(InvokeChannelTest, ASecondLaunchHandsItsInvokeToTheRunningGame) {
    // Nothing has bound the path yet, so a first launch must be told apart from one whose invoke
    // was delivered.
    EXPECT_EQ(InvokeChannel::send(socket, {"openUrl", "{}"}), InvokeChannel::Sent::NobodyListens);
    InvokeChannel game;
    ASSERT_TRUE(game.listen(socket));
    struct stat st {};
    ASSERT_EQ(::stat(socket.c_str(), &st), 0);
    // The mask drops the file type bits that stat reports together with the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "only the owner may reach the game";

    std::vector<InvokeChannel::Invoke> got;
    auto sent = std::async(std::launch::async, [&] {
        return InvokeChannel::send(socket,
                                   {"openUrl", R"({"badge":"3","open_url":"https://example.org/a b"})"});
    });
    while (sent.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
        for (auto& i : game.poll()) got.push_back(std::move(i));
    EXPECT_EQ(sent.get(), InvokeChannel::Sent::Delivered);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].reason, "openUrl");
    EXPECT_EQ(got[0].argument, R"({"badge":"3","open_url":"https://example.org/a b"})");
}

TEST_F(InvokeChannelTest, MalformedMessagesAreRefusedAndTheGameHearsNothing) {
    InvokeChannel game;
    ASSERT_TRUE(game.listen(socket));
    // A valid message is a reason, a newline and an argument. The last case totals 8 bytes more
    // than MAX_MESSAGE: "openUrl" and its newline.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"no newline", "openUrl"},
        {"reason with a blank", "open Url\n{}"},
        {"reason of symbols", "../../x\n{}"},
        {"reason too long", std::string(65, 'a') + "\n{}"},
        {"longer than the bound", "openUrl\n" + std::string(InvokeChannel::MAX_MESSAGE, 'x')},
    };
    testing::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<InvokeChannel::Invoke> got;
        EXPECT_EQ(exchange(game, c.bytes, got), "refused\n");
        EXPECT_TRUE(got.empty());
    }
    EXPECT_TRUE(log.contains("invoke: a message"));
    std::vector<InvokeChannel::Invoke> got;
    // An empty argument is valid as long as the newline is there; the same reason without it was
    // refused above.
    EXPECT_EQ(exchange(game, "openUrl\n", got), "ok\n") << "still listening after bad messages";
    EXPECT_EQ(got.size(), 1u);
}

TEST_F(InvokeChannelTest, TakesOverASocketLeftBehindButNeverRemovesOtherFiles) {
    {
        InvokeChannel ended;
        ASSERT_TRUE(ended.listen(socket));
        InvokeChannel second;
        testing::LogCapture log;
        EXPECT_FALSE(second.listen(socket)) << "one game listens at a time";
        EXPECT_TRUE(log.contains("another game listens there"));
    }
    EXPECT_FALSE(std::filesystem::exists(socket)) << "a game that ends removes its socket";

    // A socket file whose game died without removing it.
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = unixAddress(socket);
    // bind creates the socket file and close does not remove it, so the path stays with nobody
    // behind it.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    {
        InvokeChannel game;
        EXPECT_TRUE(game.listen(socket));
    }

    auto file = folder / "not-a-socket";
    std::ofstream(file) << "keep me";
    InvokeChannel game;
    testing::LogCapture log;
    EXPECT_FALSE(game.listen(file));
    EXPECT_TRUE(log.contains("not a socket"));
    std::ifstream in(file);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "keep me");
    // On Linux sun_path holds 108 bytes, so a 200-character name cannot fit, whatever the folder.
    EXPECT_FALSE(game.listen(folder / std::string(200, 'p'))) << "a path too long for a socket";
}

}  // namespace
