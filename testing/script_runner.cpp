/*
 * Reads a text script and carries out its steps on a harness. runScript() cuts the text into
 * trimmed lines, and runStep() takes the first word as the step, checks the arguments and calls
 * the matching harness method. A wrong argument or a failed step comes back as a StepResult and
 * ends the run, with the line number and the message in the result. What the dump steps produce
 * goes to the out callback.
 */
#include "testing/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace testing {

namespace {

// A carriage return is dropped at the end only, which lets scripts with Windows line ends run
// unchanged.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Splits off the first word; rest keeps what follows it, trimmed.
std::string_view firstWord(std::string_view s, std::string_view& rest) {
    s = trim(s);
    // With no blank after the word, end is npos: substr() then takes the whole string and rest
    // must be set empty, since substr(npos) would throw.
    auto end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
    return word;
}

// Lets a one-line step carry line breaks and tabs. Any other escaped character stands for itself,
// so two backslashes give one, and a backslash followed by a space keeps a leading space that
// trimming would otherwise remove.
std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char c = s[++i];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    }
    return out;
}

// The whole string must be a finite number: "12px" fails because parsing stops before the end, and
// "inf" and "nan" fail the last test. A leading plus sign is refused by from_chars().
bool parseNumber(std::string_view s, double& v) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

// Anything after the second number is an error too, so "10 20 30" fails and isn't read as 10 20. x
// and y are meaningful only when the result is ok.
StepResult parsePoint(std::string_view step, std::string_view args, double& x, double& y) {
    std::string_view rest;
    std::string_view xs = firstWord(args, rest);
    std::string_view more;
    std::string_view ys = firstWord(rest, more);
    if (!parseNumber(xs, x) || !parseNumber(ys, y) || !more.empty())
        return StepResult::fail(std::string(step) + ": expected two numbers X Y, got \"" + std::string(args) +
                                "\"");
    return {};
}

StepResult needNoArgs(std::string_view step, std::string_view args) {
    if (!args.empty())
        return StepResult::fail(std::string(step) + ": takes nothing, got \"" + std::string(args) + "\"");
    return {};
}

// Runs one line that is already known to be neither blank nor a comment. Arguments are checked
// before the harness is touched, so a malformed step changes nothing in the app.
StepResult runStep(Harness& h, std::string_view line, const std::function<void(std::string_view)>& out) {
    std::string_view args;
    std::string_view step = firstWord(line, args);
    std::string stepName(step);
    if (step == "tap") {
        // The rest of the line is the path, blanks included.
        if (args.empty()) return StepResult::fail("tap: needs an instance path");
        return h.tap(args);
    }
    if (step == "press" || step == "move" || step == "release") {
        double x = 0, y = 0;
        if (auto r = parsePoint(step, args, x, y); !r) return r;
        if (step == "press") h.press(x, y);
        if (step == "move") h.move(x, y);
        if (step == "release") h.release(x, y);
        return {};
    }
    if (step == "wait") {
        double ms = 0;
        if (!parseNumber(args, ms) || ms < 0)
            return StepResult::fail("wait: expected milliseconds (0 or more), got \"" + std::string(args) +
                                    "\"");
        h.advance(ms);
        return {};
    }
    if (step == "frames") {
        double n = 0;
        // The number is parsed as a double, so fractions have to be refused here: 2.5 differs from
        // its floor. The upper limit keeps the cast to int in range.
        if (!parseNumber(args, n) || n < 0 || n != std::floor(n) || n > 1e9)
            return StepResult::fail("frames: expected a whole number of frames, got \"" + std::string(args) +
                                    "\"");
        return h.frames(static_cast<int>(n));
    }
    if (step == "back" || step == "activate" || step == "deactivate" || step == "dump-tree") {
        if (auto r = needNoArgs(step, args); !r) return r;
        if (step == "back") h.back();
        if (step == "activate") h.activate();
        if (step == "deactivate") h.deactivate();
        if (step == "dump-tree") out(h.dumpTree());
        return {};
    }
    if (step == "dump-analytics") {
        if (auto r = needNoArgs(step, args); !r) return r;
        std::string lines;
        if (auto r = h.dumpAnalytics(lines); !r) return r;
        out(lines);
        return {};
    }
    if (step == "invoke") {
        std::string_view argument;
        std::string_view reason = firstWord(args, argument);
        // Only the first word is the reason; the argument is the rest of the line and may contain
        // blanks, as JSON does.
        if (reason.empty() || argument.empty())
            return StepResult::fail("invoke: expected a reason and its argument, got \"" + std::string(args) +
                                    "\"");
        h.invoke(std::string(reason), std::string(argument));
        return {};
    }
    if (step == "alert") {
        // The label is the rest of the line, so a label of several words needs no quotes.
        if (args.empty()) return StepResult::fail("alert: needs a button label");
        return h.answerAlert(args);
    }
    if (step == "choose") {
        std::string_view rest;
        // The path ends at the first blank, so unlike in tap it can't contain one.
        std::string_view path = firstWord(args, rest);
        double index = -1;
        if (path.empty() || !parseNumber(rest, index) || index != std::floor(index))
            return StepResult::fail("choose: expected an instance path and an item number, got \"" +
                                    std::string(args) + "\"");
        return h.choose(path, static_cast<int>(index));
    }
    if (step == "settle") {
        if (auto r = needNoArgs(step, args); !r) return r;
        return h.settleNetwork();
    }
    if (step == "network") {
        if (args != "on" && args != "off")
            return StepResult::fail("network: expected on or off, got \"" + std::string(args) + "\"");
        h.setOnline(args == "on");
        return {};
    }
    if (step == "type") {
        if (args.empty()) return StepResult::fail("type: needs the text to type");
        // Unescaped after the empty check, so the text may consist of a single escape such as a
        // line break.
        return h.type(unescape(args));
    }
    if (step == "screenshot") {
        if (args.empty()) return StepResult::fail("screenshot: needs a file name");
        return h.screenshot(std::filesystem::path(std::string(args)));
    }
    if (step == "dump-store") {
        if (args.empty()) return StepResult::fail("dump-store: needs a store name");
        std::string json;
        if (auto r = h.dumpStore(args, json); !r) return r;
        out(json + "\n");
        return {};
    }
    if (step == "expect-text") {
        std::string_view text;
        std::string_view path = firstWord(args, text);
        // Only the path is required: with nothing after it the step expects an empty text.
        if (path.empty()) return StepResult::fail("expect-text: needs an instance path and a text");
        return h.expectText(path, unescape(text));
    }
    return StepResult::fail("unknown step \"" + stepName + "\"");
}

}  // namespace

// Stops at the first failed step or as soon as the app has exited. An exit counts as success, and
// the steps after it are not run. A script that reaches its end gives the default result.
ScriptResult runScript(Harness& harness, std::string_view script,
                       const std::function<void(std::string_view)>& out) {
    int number = 0;
    std::size_t pos = 0;
    while (pos < script.size()) {
        // The last line may lack a line break: find() then gives npos, min() turns it into the
        // size, and pos moves past the end and stops the loop.
        std::size_t end = std::min(script.find('\n', pos), script.size());
        std::string_view line = trim(script.substr(pos, end - pos));
        pos = end + 1;
        // Blank and comment lines count too, so the number matches what an editor shows: after a
        // tap, a comment and a blank line, the next step is number 4.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        StepResult r = runStep(harness, line, out);
        if (!r) return {false, number, r.error};
        if (harness.hasExited()) return {true, number, {}, true};
    }
    return {};
}

ScriptResult runScriptFile(Harness& harness, const std::filesystem::path& file,
                           const std::function<void(std::string_view)>& out) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    // Opening a folder as a stream can succeed on some systems, so the file type is checked as
    // well. Line number 0 marks a failure before any step ran.
    if (!std::filesystem::is_regular_file(file, ec) || !in)
        return {false, 0, "cannot read the script " + file.string()};
    std::stringstream text;
    text << in.rdbuf();
    return runScript(harness, text.str(), out);
}

}  // namespace testing
