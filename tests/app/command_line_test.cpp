#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// The built game, run the way a player or a CI script runs it.
class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "rumbleton-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    Outcome run(const std::string& args, const std::string& env = "") {
        std::string command =
            env + " '" RUMBLETON_APP "' --data-dir '" + folder.string() + "' " + args + " 2>&1";
        Outcome r;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return r;
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) r.output.append(buf, n);
        int status = pclose(pipe);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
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
    const Case cases[] = {
        {"--bogus", "unknown argument \"--bogus\""},      {"--locale 'en US'", "is not a language code"},
        {"--locale", "--locale needs a value"},           {"--online --offline", "exclude each other"},
        {"--headless", "--headless needs --script FILE"},
    };
    for (const auto& c : cases) {
        Outcome r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << " gave: " << r.output;
        EXPECT_NE(r.output.find("Usage: rumbleton"), std::string::npos) << c.args;
    }
    Outcome help = run("--help --bogus");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--script FILE"), std::string::npos);
}

TEST_F(CommandLineTest, WithoutADisplayItSuggestsHeadless) {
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

}  // namespace
