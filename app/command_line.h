#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app {

// What the game was asked to do. --data-dir, --settings and --set are applied to the settings and the data
// folder while parsing; the rest lands here.
struct CommandLine {
    bool help = false;
    bool headless = false;
    bool dataDirGiven = false;
    std::string script;
    std::string locale;          // empty: the environment's (the window) or "en" (headless)
    std::optional<bool> online;  // overrides the reachability result
    // --invoke REASON ARGUMENT: opened as by a notification or a link; empty reason when not given.
    std::string invokeReason;
    std::string invokeArgument;
    std::string error;  // set when the arguments make no sense; nothing runs then
};

CommandLine parseCommandLine(std::span<const std::string> args);
// True for a language code with an optional region: "en", "in-ID", "pt_BR".
bool isLocaleCode(std::string_view code);
const char* usage();

}  // namespace app
