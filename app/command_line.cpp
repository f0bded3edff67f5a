/*
 * Turns the program's arguments into a CommandLine. Help is looked for first and ends the parse;
 * then the settings take their own options, and one loop reads what is left. The first error stops
 * the loop and stays in the error field, which main checks before it runs anything. Headless and
 * script are matched up after the loop, so their order does not matter.
 */
#include "app/command_line.h"

#include <cctype>

#include "platform/desktop/invoke_channel.h"
#include "platform/settings.h"

namespace app {

namespace {
bool allLetters(std::string_view s, std::size_t min, std::size_t max) {
    if (s.size() < min || s.size() > max) return false;
    // The cast matters: isalpha is undefined for negative values, which bytes above 127 become
    // where char is signed.
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

// Splits at the first separator: "in-ID" gives "in" and "ID" and passes. "en_US.UTF-8" fails
// because its second part has eight characters and the limit is four; "en-" fails on an empty
// second part.
bool isLocaleCode(std::string_view code) {
    auto sep = code.find_first_of("-_");
    if (sep == std::string_view::npos) return allLetters(code, 2, 3);
    return allLetters(code.substr(0, sep), 2, 3) && allLetters(code.substr(sep + 1), 2, 4);
}

const char* usage() {
    return "Usage: rumbleton [options]\n"
           "  --data-dir DIR     folder for saves, logs and settings.conf\n"
           "                     (default $XDG_DATA_HOME/rumbleton or ~/.local/share/rumbleton)\n"
           "  --settings FILE    settings file to read instead of DIR/settings.conf\n"
           "  --set KEY=VALUE    override one setting\n"
           "  --locale CODE      device language, e.g. en or in-ID (default: from LANG; en headless)\n"
           "  --online           count as online whatever the reachability probe finds\n"
           "  --offline          count as offline whatever the reachability probe finds\n"
           "  --headless         no window and no sound; time is virtual (needs --script)\n"
           "  --script FILE      run the steps in FILE headless, then exit\n"
           "  --invoke REASON ARGUMENT\n"
           "                     open the game as a notification or a link does (openUrl '{...}');\n"
           "                     a game already running on the data folder gets it instead\n"
           "  --help             show this and exit\n";
}

CommandLine parseCommandLine(std::span<const std::string> args) {
    CommandLine cl;
    // Comes before configure, so asking for help changes no setting and is answered even beside a
    // bad option.
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            cl.help = true;
            return cl;
        }
    for (const auto& a : args)
        if (a == "--data-dir" || a.starts_with("--data-dir=")) cl.dataDirGiven = true;
    std::vector<std::string> rest = platform::Settings::current().configure(args);
    for (std::size_t i = 0; i < rest.size() && cl.error.empty(); ++i) {
        const std::string& a = rest[i];
        // Accepts both "--script FILE" and "--script=FILE". True means the option was recognised,
        // even when its value is missing, so the error field tells whether out was filled.
        auto value = [&](std::string_view option, std::string& out) {
            if (a == option) {
                if (i + 1 >= rest.size()) {
                    cl.error = std::string(option) + " needs a value";
                    return true;
                }
                // Moves the loop's index too, so the value is not read as an option next.
                out = rest[++i];
                return true;
            }
            if (a.starts_with(std::string(option) + "=")) {
                out = a.substr(option.size() + 1);
                return true;
            }
            return false;
        };
        std::string v;
        if (value("--locale", v)) {
            if (cl.error.empty() && !isLocaleCode(v))
                cl.error = "--locale: \"" + v + "\" is not a language code such as en or in-ID";
            cl.locale = v;
        } else if (value("--script", v)) {
            cl.script = v;
        } else if (a == "--online" || a == "--offline") {
            bool online = a == "--online";
            if (cl.online && *cl.online != online) cl.error = "--online and --offline exclude each other";
            cl.online = online;
        } else if (a == "--invoke") {
            // The two values sit at i + 1 and i + 2: with two entries left and i = 0, 2 >= 2 gives
            // the error.
            if (i + 2 >= rest.size()) {
                cl.error = "--invoke needs a reason and an argument";
            } else {
                cl.invokeReason = rest[++i];
                cl.invokeArgument = rest[++i];
                if (!platform::InvokeChannel::isValidReason(cl.invokeReason))
                    cl.error = "--invoke: \"" + cl.invokeReason + "\" is not a reason such as openUrl";
                else if (cl.invokeArgument.size() > platform::InvokeChannel::MAX_MESSAGE)
                    cl.error = "--invoke: the argument is longer than 16 KiB";
            }
        } else if (a == "--headless") {
            cl.headless = true;
        } else {
            cl.error = "unknown argument \"" + a + "\"";
        }
    }
    // Must precede the next check, which then catches only --headless without a script.
    if (cl.error.empty() && !cl.script.empty()) cl.headless = true;
    if (cl.error.empty() && cl.headless && cl.script.empty()) cl.error = "--headless needs --script FILE";
    return cl;
}

}  // namespace app
