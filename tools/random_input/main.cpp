// Random input over the hub and one chapter: boots the game headless, opens the chapter from the
// carousel, then plays random events, writing every step to a script before it runs. A crash, a
// sanitizer report, a failing step or a step that hangs fails the run with the seed and the script.
//
//   random_input --chapter N [--seed S] [--events E] [--out DIR]
//
// A back key at the hub's root ends the game; the run then boots again with the next seed (S + 1, ...)
// until E events have run. Replay a failing run with this program and the same arguments, or the script
// alone: rumbleton --headless --online --script FILE.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "games/registry/product_modules.h"
#include "hub/package_class.h"
#include "platform/files.h"
#include "testing/harness.h"
#include "testing/random_script.h"
#include "testing/script_runner.h"

namespace {

// A step that shows no progress for this long (real time) is a hang; the longest wait takes a few
// seconds on the sanitizer build, more on a loaded machine.
constexpr int HANG_SECONDS = 180;

struct Options {
    int chapter = 0;
    std::uint32_t seed = 1;
    int events = 2000;
    std::filesystem::path out = std::filesystem::temp_directory_path();
};

// Every line runs through the script runner, as a replay will, and is written out first so that the
// script on disk ends with the step that crashed.
class Recorder {
  public:
    Recorder(testing::Harness& harness, const std::filesystem::path& file) : _harness(harness), _out(file) {}

    bool run(const std::string& line) {
        _out << line << '\n' << std::flush;
        ++_steps;
        auto result = testing::runScript(_harness, line, [](std::string_view) {});
        if (!result.ok && !_harness.hasExited()) {
            std::fprintf(stderr, "random input: step \"%s\" failed: %s\n", line.c_str(),
                         result.error.c_str());
            std::exit(3);
        }
        return !_harness.hasExited();
    }
    int steps() const { return _steps; }

  private:
    testing::Harness& _harness;
    std::ofstream _out;
    int _steps = 0;
};

// From the first screen to the chapter's tile on the carousel, as the end-to-end tests go.
bool openChapter(testing::Harness& h, Recorder& r, int chapter) {
    if (!r.run("wait " + std::to_string(int(hub::PackageClass::INTRO_DELAY_MS)))) return false;
    for (const char* first : {"tap_click", "help_snd.start_btn"})
        if (auto* o = h.find(first); o && o->visible())
            if (!r.run(std::string("tap ") + first) || !r.run("wait 600")) return false;
    std::string tile = "levelSelect.firstScreen.game_" + std::to_string(chapter);
    for (int attempt = 0; attempt < 10; ++attempt) {
        auto* o = h.find(tile);
        if (!o) break;
        auto b = o->getBounds(nullptr);
        int offset = int(640 - (b.x + b.width / 2));
        if (std::abs(offset) < 300) break;
        int x = 640, step = offset > 0 ? 20 : -20;
        if (!r.run("press 640 400")) return false;
        for (int moved = 0; std::abs(moved) < std::abs(offset); moved += step) {
            x += step;
            if (!r.run("move " + std::to_string(x) + " 400") || !r.run("frames 1")) return false;
        }
        if (!r.run("frames 10") || !r.run("release " + std::to_string(x) + " 400") || !r.run("wait 1000"))
            return false;
    }
    return r.run("tap " + tile) && r.run("wait 1000");
}

// One boot of the game; the number of steps it ran. Exits the process on a failing step.
int runOnce(const Options& o, std::uint32_t seed, int events, const std::filesystem::path& script) {
    platform::Files::setRoot(RUMBLETON_SOURCE_DIR);
    testing::Harness harness(testing::HarnessDef{.dataDir = {}, .online = true, .document = nullptr});
    Recorder recorder(harness, script);
    if (!openChapter(harness, recorder, o.chapter)) return recorder.steps();
    testing::RandomScript random(seed);
    while (recorder.steps() < events)
        for (const std::string& line : random.next(harness))
            if (!recorder.run(line)) return recorder.steps();
    return recorder.steps();
}

std::string lastLines(const std::filesystem::path& file, int count) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string out;
    for (std::size_t i = lines.size() > std::size_t(count) ? lines.size() - count : 0; i < lines.size(); ++i)
        out += "    " + lines[i] + "\n";
    return out;
}

// Runs one boot in a child process and watches it: the child's exit status and the script's growth tell
// a crash or a hang from a run that ended well. The number of steps it ran, or -1 on a failure.
int watchOnce(const Options& o, std::uint32_t seed, int events) {
    const std::filesystem::path script =
        o.out / ("random-chapter" + std::to_string(o.chapter) + "-seed" + std::to_string(seed) + ".txt");
    const std::filesystem::path count = script.string() + ".steps";
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        int steps = runOnce(o, seed, events, script);
        std::ofstream(count) << steps;
        std::exit(0);  // through exit, so the leak check runs
    }
    std::uintmax_t lastSize = 0;
    auto lastGrowth = std::chrono::steady_clock::now();
    int status = 0;
    std::string failure;
    for (;;) {
        pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        std::error_code ec;
        std::uintmax_t size = std::filesystem::file_size(script, ec);
        if (!ec && size != lastSize) lastSize = size, lastGrowth = std::chrono::steady_clock::now();
        if (std::chrono::steady_clock::now() - lastGrowth > std::chrono::seconds(HANG_SECONDS)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            failure = "hung: no step finished in " + std::to_string(HANG_SECONDS) + " s";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (failure.empty() && WIFSIGNALED(status))
        failure = "crashed with signal " + std::to_string(WTERMSIG(status));
    else if (failure.empty() && WEXITSTATUS(status) != 0)
        failure = "ended with exit code " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer or a step)";
    int steps = -1;
    if (failure.empty()) std::ifstream(count) >> steps;
    std::filesystem::remove(count);
    if (failure.empty() && steps > 0) {
        std::filesystem::remove(script);
        return steps;
    }
    if (failure.empty()) failure = "ran no step";
    std::fprintf(stderr,
                 "random input: chapter %d (%s), seed %u: %s\n"
                 "  script: %s, ending:\n%s"
                 "  replay: random_input --chapter %d --seed %u --events %d\n"
                 "      or: rumbleton --headless --online --script %s\n",
                 o.chapter, games::productModules().chapter(o.chapter)->title.c_str(), seed, failure.c_str(),
                 script.c_str(), lastLines(script, 30).c_str(), o.chapter, seed, events, script.c_str());
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--chapter")
            o.chapter = std::atoi(value.c_str());
        else if (flag == "--seed")
            o.seed = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        else if (flag == "--events")
            o.events = std::atoi(value.c_str());
        else if (flag == "--out")
            o.out = value;
        else
            o.chapter = 0;
    }
    int chapters = static_cast<int>(games::productModules().rows().size());
    if (o.chapter < 1 || o.chapter > chapters || o.events < 1 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: random_input --chapter 1..%d [--seed S] [--events E] [--out DIR]\n",
                     chapters);
        return 2;
    }
    std::filesystem::create_directories(o.out);
    int left = o.events, boots = 0;
    for (std::uint32_t seed = o.seed; left > 0; ++seed, ++boots) {
        int steps = watchOnce(o, seed, left);
        if (steps < 0) return 1;
        left -= steps;
    }
    std::printf("random input: chapter %d, seeds %u to %u: %d steps in %d boots, no fault\n", o.chapter,
                o.seed, o.seed + boots - 1, o.events, boots);
    return 0;
}
