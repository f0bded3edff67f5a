/*
 * Runs the built game as a process of its own and judges it by its exit code, its printed text and
 * the files it leaves in a temporary data folder made anew for each test. Most tests go through
 * run(), which blocks until the process has ended, so they look at the folder only afterwards. The
 * last test needs two games at once on the same folder, so it spawns the first one itself and
 * polls for the files that show its progress. RUMBLETON_APP has to be a string literal, since it
 * is pasted between other literals.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The exit code stays -1 when the pipe could not be opened or the shell did not exit normally, so
// it cannot be mistaken for the 0, 1 or 2 the tests expect.
struct Outcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// The built game, run the way a player or a CI script runs it.
class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string, and
        // afterwards it holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "rumbleton-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Both strings go into a shell command unquoted, so a caller quotes what holds spaces or
    // braces. The env text stands before the program, so it may be an assignment such as
    // SDL_VIDEODRIVER=dummy or a whole "env -u NAME" prefix.
    Outcome run(const std::string& args, const std::string& env = "") {
        std::string command =
            env + " '" RUMBLETON_APP "' --data-dir '" + folder.string() + "' " + args + " 2>&1";
        Outcome r;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return r;
        char buf[4096];
        // Reads until the other end closes, and only then calls pclose: a game with much to print
        // would otherwise block on a full pipe. Appending by count keeps null bytes too.
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) r.output.append(buf, n);
        int status = pclose(pipe);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is handed out. The name is fixed, so a second call in one test replaces
    // the first script.
    std::filesystem::path script(const std::string& text) {
        auto file = folder / "steps.txt";
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path folder;
};

TEST_F(CommandLineTest, RefusesArgumentsThatMakeNoSense) {
    struct Case {
        const char* args;
        const char* message;
    };
    // The single quotes are for the shell: 'en US' reaches the game as one argument with a space
    // in it.
    const Case cases[] = {
        {"--bogus", "unknown argument \"--bogus\""},
        {"--locale 'en US'", "is not a language code"},
        {"--locale", "--locale needs a value"},
        {"--online --offline", "exclude each other"},
        {"--headless", "--headless needs --script FILE"},
        {"--invoke openUrl", "--invoke needs a reason and an argument"},
        {"--invoke 'open url' '{}'", "is not a reason such as openUrl"},
    };
    for (const auto& c : cases) {
        Outcome r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << " gave: " << r.output;
        EXPECT_NE(r.output.find("Usage: rumbleton"), std::string::npos) << c.args;
    }
    // The same bad argument as in the first case, but after --help: the help is printed and the
    // exit code is 0, not 2.
    Outcome help = run("--help --bogus");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--script FILE"), std::string::npos);
}

TEST_F(CommandLineTest, WithoutADisplayItSuggestsHeadless) {
    // Unsetting the variables makes the outcome independent of the desktop or CI machine the test
    // runs on; an inherited SDL_VIDEODRIVER could pick a driver that needs no display.
    Outcome r = run("", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST_F(CommandLineTest, HeadlessScriptEndsInAScreenshot) {
    auto shot = folder / "end.png";
    auto steps = script("frames 24\nwait 5000\nscreenshot " + shot.string() +
                        "\ndump-tree\nback\ntap exitPopup.yes_exit\nfly\n");
    Outcome r = run("--locale in-ID --headless --script '" + steps.string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_TRUE(std::filesystem::is_regular_file(shot));
    EXPECT_NE(r.output.find("stage [Stage]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("KETUK UNTUK MELANJUTKAN..."), std::string::npos) << r.output;
    // The back key on the intro page opens the exit popup, whose "yes" leaves before the bad last line.
    EXPECT_NE(r.output.find(steps.string() + ":6: the app exited"), std::string::npos) << r.output;
}

TEST_F(CommandLineTest, HeadlessScriptFailureNamesFileAndLine) {
    auto steps = script("frames 1\n\nfly away\nscreenshot never.png\n");
    Outcome r = run("--script '" + steps.string() + "'");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find(steps.string() + ":3: unknown step \"fly\""), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists("never.png"));
}

// The launch is the first activation, and a headless run keeps its analytics where the window does.
TEST_F(CommandLineTest, HeadlessRunTakesTheLaunchInvokeAndWritesAnalytics) {
    // The first dump comes after the malformed invoke and must still show the 7 from the launch;
    // the second must show the 4. Comparing the two positions in the output proves that order.
    auto steps = script(
        "wait 100\ninvoke openUrl {not json\ndump-store gcmSO\ninvoke openUrl {\"badge\":\"4\"}\n"
        "dump-store gcmSO\ndump-analytics\n");
    Outcome r =
        run("--invoke openUrl '{\"badge\":\"7\",\"open_url\":\"\"}' --script '" + steps.string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("first argument: not JSON"), std::string::npos) << r.output;
    auto seven = r.output.find(R"({"badgeNumber":"7"})"), four = r.output.find(R"({"badgeNumber":"4"})");
    EXPECT_NE(seven, std::string::npos) << "the launch's invoke, untouched by the bad one: " << r.output;
    EXPECT_NE(four, std::string::npos) << r.output;
    EXPECT_LT(seven, four);
    std::ifstream in(folder / "analytics.jsonl");
    std::string first;
    ASSERT_TRUE(std::getline(in, first)) << "no analytics.jsonl in the data folder";
    EXPECT_NE(first.find(R"("type":"sessionStart")"), std::string::npos) << first;
    EXPECT_NE(r.output.find(first), std::string::npos) << "dump-analytics prints the file";
}

TEST_F(CommandLineTest, ASecondLaunchHandsItsInvokeToTheRunningGameAndEnds) {
    auto socket = folder / "invoke.sock";
    std::string dir = folder.string();
    const char* argv[] = {RUMBLETON_APP, "--data-dir", dir.c_str(), nullptr};
    // The dummy drivers come first and inherited SDL_ variables are left out, so neither name can
    // occur twice with another value.
    std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (!std::string_view(*e).starts_with("SDL_")) env.push_back(*e);
    std::vector<char*> envp;
    // Pointers are taken only once env is complete, because a growing vector moves its strings and
    // would leave earlier pointers dangling. The list must end in a null.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t game = 0;
    ASSERT_EQ(posix_spawn(&game, RUMBLETON_APP, &quiet, nullptr, const_cast<char**>(argv), envp.data()), 0);
    posix_spawn_file_actions_destroy(&quiet);
    // The socket file is the sign that the first game is up. The wait is at most 3000 times 10 ms,
    // about 30 s.
    for (int i = 0; i < 3000 && !std::filesystem::exists(socket); ++i) usleep(10'000);
    EXPECT_TRUE(std::filesystem::exists(socket)) << "the game never listened";

    Outcome second = run("--invoke openUrl '{\"badge\":\"5\"}'", "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("handed the invoke"), std::string::npos) << second.output;

    auto store = folder / "stores" / "app" / "gcmSO.json";
    std::string saved;
    // The running game saves in its own time, so the file is opened afresh on each round. Reading
    // up to a null character takes the whole file rather than its first line.
    for (int i = 0; i < 3000 && saved.find("\"5\"") == std::string::npos; ++i) {
        usleep(10'000);
        std::ifstream in(store);
        std::getline(in, saved, '\0');
    }
    EXPECT_NE(saved.find(R"("badgeNumber":"5")"), std::string::npos) << saved;
    // waitpid returns only when the game has ended, so the socket is looked for after its
    // shutdown, and no zombie process is left behind.
    kill(game, SIGTERM);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_FALSE(std::filesystem::exists(socket)) << "the game removes its socket when it ends";
}

}  // namespace
