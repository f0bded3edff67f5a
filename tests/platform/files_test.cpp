/*
 * Checks file reads that start at once but answer later, on the clock, through either a success or
 * an error callback. The fixture points the global root at a folder in a temporary directory,
 * Outcome records what the callbacks brought, and finishReads runs the clock until nothing is
 * pending.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform_test_support.h"
#include "runtime/core/clock.h"
#include "runtime/core/scope.h"

namespace platform {
namespace {

using platform_test::LogCapture;
using platform_test::TempDir;

class FilesTest : public ::testing::Test {
  protected:
    // The root is one level below the temporary directory, so a test can place a real file just
    // outside it.
    FilesTest() : _previous(Files::root()) { Files::setRoot(app.path() / "app"); }
    ~FilesTest() override {
        // Pending callbacks point at Outcomes of the test that has ended, so they are dropped
        // before the root is put back.
        Files::cancelAll();
        Files::setRoot(_previous);
    }
    // Polls the clock until every read has called back; bounded so a stuck read fails the test.
    void finishReads() {
        for (int i = 0; i < 10000 && Files::pending() > 0; ++i) runtime::clock().runDue();
        EXPECT_EQ(Files::pending(), 0u);
    }

    TempDir app;

  private:
    std::filesystem::path _previous;
};

// Both callbacks raise the same counter, so 1 means exactly one of them ran. They capture this: an
// Outcome must stay in place until its read has answered or been cancelled.
struct Outcome {
    int calls = 0;
    std::optional<std::string> bytes, error;
    Files::OnRead onDone() {
        return [this](std::string b) { ++calls, bytes = std::move(b); };
    }
    Files::OnReadError onError() {
        return [this](const std::string& e) { ++calls, error = e; };
    }
};

TEST_F(FilesTest, ReadsRelativeToTheAppFolderAndAnswersOnTheClock) {
    const std::string small = "<Records><Record><Row A=\"Choose Your Mischief\"/></Record></Records>";
    // 3145745 bytes, no multiple of a round block size, so the end is a partial block. The pattern
    // repeats every 251 bytes, which keeps blocks from looking alike if one is lost or swapped.
    std::string big(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 % 251);
    app.write("app/localization/lang_en.xml", small);
    app.write("app/trobble.lib", big);
    app.write("app/empty.txt", "");

    Outcome a, b, c;
    Files::read("localization/lang_en.xml", a.onDone(), a.onError());
    Files::read("trobble.lib", b.onDone(), b.onError());
    Files::read("./empty.txt", c.onDone(), c.onError());
    EXPECT_EQ(a.calls + b.calls + c.calls, 0);  // never inside the call
    LogCapture log;
    finishReads();
    EXPECT_EQ(a.bytes, small);
    ASSERT_TRUE(b.bytes);
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
    EXPECT_TRUE(*b.bytes == big);
    EXPECT_EQ(c.bytes, "");
    EXPECT_EQ(a.calls + b.calls + c.calls, 3);
    EXPECT_TRUE(log.lines().empty()) << log.all();
}

TEST_F(FilesTest, FailuresReachTheErrorCallbackOnce) {
    // The file exists, so the error must come from the path check and not from a missing file.
    app.write("outside.txt", "secret");
    app.write("app/localization/readme", "x");
    const struct {
        const char* path;
        const char* message;
    } cases[] = {
        {"localization/lang_xx.xml", "cannot open"}, {"localization", "cannot read"},
        {"../outside.txt", "not a path inside"},     {"localization/../../outside.txt", "not a path inside"},
        {"/etc/hostname", "not a path inside"},      {"", "not a path inside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        Outcome o;
        Files::read(c.path, o.onDone(), o.onError());
        EXPECT_EQ(o.calls, 0);
        finishReads();
        EXPECT_EQ(o.calls, 1);
        ASSERT_TRUE(o.error);
        EXPECT_NE(o.error->find(c.message), std::string::npos) << *o.error;
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(c.path));
    }
}

TEST_F(FilesTest, EndingTheScopeOrCancellingDropsTheCallback) {
    app.write("app/a.lib", "module");
    Outcome reading, posted, cancelled, kept;
    runtime::ScopeId module = runtime::newScope();
    {
        runtime::ScopeGuard in(module);
        Files::read("a.lib", reading.onDone(), reading.onError());
    }
    runtime::endScope(module);  // before the first poll

    runtime::ScopeId other = runtime::newScope();
    {
        runtime::ScopeGuard in(other);
        Files::read("a.lib", posted.onDone(), posted.onError());
    }
    FileReadId id = Files::read("a.lib", cancelled.onDone(), cancelled.onError());
    Files::read("a.lib", kept.onDone(), kept.onError());
    runtime::clock().poll();  // every read is done, the callbacks wait on the clock
    // This read has finished and only its callback is left, a later stage than the scope ended
    // above.
    runtime::endScope(other);
    Files::cancel(id);
    finishReads();
    EXPECT_EQ(reading.calls + posted.calls + cancelled.calls, 0);
    // The same file read without a cancel succeeds, so the zero calls above are due to the
    // dropping.
    EXPECT_EQ(kept.bytes, "module");
}

}  // namespace
}  // namespace platform
