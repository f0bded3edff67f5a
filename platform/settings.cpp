/*
 * Keeps a fixed table of keys, each with a default and a form check, and a map of their current
 * values. The constructor fills the map from the table, and every later change, whether from a
 * file, the environment or the command line, passes through set(), which refuses unknown keys and
 * values of the wrong form. Precedence comes purely from call order: configure() applies the
 * sources from weakest to strongest, and the last accepted value wins. Getters read the map and
 * give back references, with a shared empty string where there is nothing to return.
 */
#include "platform/settings.h"

#include <cstdlib>
#include <optional>

#include "platform/data_dir.h"
#include "platform/links.h"
#include "platform/url_encode.h"
#include "platform/whole_file.h"
#include "runtime/core/log.h"

namespace platform {
namespace {

// These character tests compare ASCII ranges directly, so they ignore the locale and accept
// negative char values, which std::isdigit does not.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isUpperOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || isDigit(c);
}
bool isLowerHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f');
}
bool isLowerOrDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z');
}
bool isIdChar(char c) {
    return isUpperOrDigit(c) || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
}

// The length must match exactly, so a caller that passes a non-zero length also rejects empty
// text.
bool all(std::string_view s, std::size_t length, bool (*ok)(char)) {
    if (s.size() != length) return false;
    for (char c : s)
        if (!ok(c)) return false;
    return true;
}

// Only web addresses with a host: these end up in requests and in the desktop's opener.
bool isWebAddress(std::string_view s) {
    return (s.starts_with("http://") || s.starts_with("https://")) && s.size() <= 2048 && isOpenableLink(s);
}

// The placeholder must occur exactly once, because storeLink() replaces only the first one.
bool isLinkForm(std::string_view s) {
    auto at = s.find("{id}");
    return isWebAddress(s) && at != std::string_view::npos &&
           s.find("{id}", at + 1) == std::string_view::npos;
}

// Walks the parts between dots. Each must be non-empty and start with a letter, and there must be
// at least two: "com.example" passes, while "com", "com..x", "com.1x" and "com." fail.
bool isApplicationId(std::string_view s) {
    if (s.empty() || s.size() > 255) return false;
    int parts = 0;
    std::size_t start = 0;
    for (;;) {
        // After a trailing dot, start equals s.size(), which substr still accepts; the part is
        // then empty and is refused below.
        std::size_t end = s.find('.', start);
        std::string_view part =
            s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || isDigit(part[0]) || part[0] == '_') return false;
        for (char c : part)
            if (!(isUpperOrDigit(c) || (c >= 'a' && c <= 'z') || c == '_')) return false;
        ++parts;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts >= 2;
}

bool isAnalyticsKey(std::string_view s) {
    return all(s, 20, isUpperOrDigit);
}
bool isAdUnit(std::string_view s) {
    return all(s, 32, isLowerHex);
}
bool isAchievementId(std::string_view s) {
    return all(s, 18, isIdChar);
}
bool isSenderId(std::string_view s) {
    return all(s, 12, isDigit);
}

bool isOAuthClientId(std::string_view s) {
    constexpr std::string_view DOMAIN = ".apps.googleusercontent.com";
    // The total length is tested first, so the index and the substr calls after it stay in range.
    // The domain starts at 12 + 1 + 32 = 45.
    return s.size() == 12 + 1 + 32 + DOMAIN.size() && all(s.substr(0, 12), 12, isDigit) && s[12] == '-' &&
           all(s.substr(13, 32), 32, isLowerOrDigit) && s.substr(45) == DOMAIN;
}

// One row of the table. The views point at string literals, so they stay valid for the whole run.
struct Key {
    std::string_view name;
    std::string_view defaultValue;
    bool (*isValid)(std::string_view);
    std::string_view form;  // for the log line
};

// The defaults point every server at port 9 on this machine, which refuses at once: nothing leaves
// the machine until a settings file names the real services.
constexpr Key KEYS[] = {
    {"config_server", "http://127.0.0.1:9", isWebAddress, "an http:// or https:// address with a host"},
    {"push_server", "http://127.0.0.1:9", isWebAddress, "an http:// or https:// address with a host"},
    {"more_games_page", "http://127.0.0.1:9/more-games", isWebAddress,
     "an http:// or https:// address with a host"},
    {"store_link_form", "http://127.0.0.1:9/store/details?id={id}", isLinkForm,
     "an http:// or https:// address with a host, holding {id} once"},
    {"app_id", "com.example.rumbleton", isApplicationId, "a dotted application id"},
    {"analytics_key", "RUMBLETONDEVKEY00000", isAnalyticsKey, "20 upper-case letters and digits"},
    {"ad_banner_phone", "00000000000000000000000000000a01", isAdUnit, "32 lower-case hexadecimal digits"},
    {"ad_banner_tablet", "00000000000000000000000000000a02", isAdUnit, "32 lower-case hexadecimal digits"},
    {"ad_interstitial_phone", "00000000000000000000000000000b01", isAdUnit,
     "32 lower-case hexadecimal digits"},
    {"ad_interstitial_tablet", "00000000000000000000000000000b02", isAdUnit,
     "32 lower-case hexadecimal digits"},
    {"ad_exit_phone", "00000000000000000000000000000c01", isAdUnit, "32 lower-case hexadecimal digits"},
    {"ad_exit_tablet", "00000000000000000000000000000c02", isAdUnit, "32 lower-case hexadecimal digits"},
    {"achievement_0", "rumbletonAchieve00", isAchievementId, "18 letters, digits, '_' or '-'"},
    {"achievement_1", "rumbletonAchieve01", isAchievementId, "18 letters, digits, '_' or '-'"},
    {"achievement_2", "rumbletonAchieve02", isAchievementId, "18 letters, digits, '_' or '-'"},
    {"achievement_3", "rumbletonAchieve03", isAchievementId, "18 letters, digits, '_' or '-'"},
    {"achievement_4", "rumbletonAchieve04", isAchievementId, "18 letters, digits, '_' or '-'"},
    {"achievement_5", "rumbletonAchieve05", isAchievementId, "18 letters, digits, '_' or '-'"},
    {"achievement_6", "rumbletonAchieve06", isAchievementId, "18 letters, digits, '_' or '-'"},
    {"achievement_7", "rumbletonAchieve07", isAchievementId, "18 letters, digits, '_' or '-'"},
    {"achievement_8", "rumbletonAchieve08", isAchievementId, "18 letters, digits, '_' or '-'"},
    {"achievement_9", "rumbletonAchieve09", isAchievementId, "18 letters, digits, '_' or '-'"},
    {"achievement_10", "rumbletonAchieve10", isAchievementId, "18 letters, digits, '_' or '-'"},
    {"oauth_client_id", "000000000000-00000000000000000000000000000000.apps.googleusercontent.com",
     isOAuthClientId, "12 digits, '-', 32 lower-case letters and digits, .apps.googleusercontent.com"},
    {"push_sender_id", "000000000000", isSenderId, "12 digits"},
    {"reachability_probe", "http://127.0.0.1:9/", isWebAddress, "an http:// or https:// address with a host"},
    {"promoted_app_id", "com.example.promoted", isApplicationId, "a dotted application id"},
};

// The pointer refers into the constant table and never dangles; null means the key is unknown.
const Key* findKey(std::string_view name) {
    for (const auto& k : KEYS)
        if (k.name == name) return &k;
    return nullptr;
}

// Strips spaces and tabs at both ends, and also '\r' at the back, so files with CRLF line ends
// read the same as those with LF.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Only a-z change; digits and '_' pass through, so "achievement_10" becomes
// "RUMBLETON_ACHIEVEMENT_10".
std::string envName(std::string_view key) {
    std::string name = "RUMBLETON_";
    for (char c : key) name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return name;
}

// get() and the getters built on it return references, so the "nothing" answer needs an object
// that outlives the call.
const std::string EMPTY;

}  // namespace

// Enters every table key, which set() relies on when it looks one up. The defaults do not pass
// through isValid here, so a new row needs a default that already fits its form.
Settings::Settings() {
    for (const auto& k : KEYS) _values.emplace(std::string(k.name), std::string(k.defaultValue));
}

// Created on first use, holding only the defaults until configure() or another setter runs on it.
Settings& Settings::current() {
    static Settings instance;
    return instance;
}

std::vector<std::string_view> Settings::keys() {
    std::vector<std::string_view> names;
    for (const auto& k : KEYS) names.push_back(k.name);
    return names;
}

// Validates before writing, so a refused value leaves the map untouched. The text is checked as
// given, without trimming; applyArgument() and loadFile() trim before they call.
bool Settings::set(std::string_view key, std::string_view value, std::string_view source) {
    const Key* k = findKey(key);
    if (!k) {
        runtime::log("settings: " + std::string(source) + ": unknown key \"" + std::string(key) +
                     "\"; ignored");
        return false;
    }
    if (!k->isValid(value)) {
        runtime::log("settings: " + std::string(source) + ": " + std::string(key) + ": not " +
                     std::string(k->form) + "; kept the previous value");
        return false;
    }
    // The key is in the table and the constructor entered every table key, so find() cannot return
    // end() here.
    _values.find(key)->second = std::string(value);
    return true;
}

bool Settings::applyArgument(std::string_view keyValue) {
    // Splits at the first '=', so the value may hold more of them: "store_link_form=X?id={id}"
    // gives the value "X?id={id}".
    auto eq = keyValue.find('=');
    if (eq == std::string_view::npos) {
        runtime::log("settings: --set: \"" + std::string(keyValue.substr(0, 64)) +
                     "\": not key=value; ignored");
        return false;
    }
    return set(trim(keyValue.substr(0, eq)), trim(keyValue.substr(eq + 1)), "--set");
}

// Applies the file line by line. A bad line makes the result false but does not undo or stop the
// others, and a key given twice keeps its last valid value.
bool Settings::loadFile(const std::filesystem::path& file) {
    WholeFileRead read = readWholeFile(file, MAX_FILE_BYTES);
    if (read.status == WholeFileRead::Status::Missing) return true;
    if (!read.isOk()) {
        runtime::log("settings: " + file.string() + ": cannot read (" + read.error + "); kept the defaults");
        return false;
    }
    bool ok = true;
    std::string_view rest = read.bytes;
    // The counter advances on skipped lines too, so the logged number matches the one an editor
    // shows.
    for (int number = 1; !rest.empty(); ++number) {
        std::size_t end = rest.find('\n');
        std::string_view text = trim(rest.substr(0, end));
        // Drops the line with its newline; a last line without one empties rest and ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // '#' counts only as the first character after trimming; later in a line it is part of the
        // value.
        if (text.empty() || text.front() == '#') continue;
        std::string where = file.string() + ": line " + std::to_string(number);
        auto eq = text.find('=');
        if (eq == std::string_view::npos) {
            runtime::log("settings: " + where + ": not key = value; skipped");
            ok = false;
            continue;
        }
        // set() stands before "&& ok" so that it runs even after an earlier line has failed.
        ok = set(trim(text.substr(0, eq)), trim(text.substr(eq + 1)), where) && ok;
    }
    return ok;
}

// The lookup is passed in, so a caller can supply variables without touching the process
// environment. A variable that is set but empty still reaches set(); every form refuses empty
// text, so the previous value stays and a line is logged.
void Settings::applyEnvironment(const GetEnv& getenv) {
    for (const auto& k : KEYS) {
        std::string name = envName(k.name);
        if (const char* value = getenv(name.c_str())) set(k.name, value, name);
    }
}

void Settings::applyEnvironment() {
    applyEnvironment([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
}

// Collects the options first and applies them afterwards, so their order on the command line does
// not change which source wins. A repeated --data-dir or --settings keeps the last one; every
// --set is kept and applied in turn.
std::vector<std::string> Settings::configure(std::span<const std::string> args) {
    std::vector<std::string> rest;
    std::optional<std::filesystem::path> dataDir, settingsFile;
    std::vector<std::string> sets;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool taken = false;
        for (std::string_view option : {"--data-dir", "--settings", "--set"}) {
            std::string value;
            if (arg == option) {
                // An option at the very end has no value. It is marked as taken so that it is not
                // handed back among the other arguments.
                if (i + 1 >= args.size()) {
                    runtime::log("settings: command line: " + std::string(option) +
                                 " needs a value; ignored");
                    taken = true;
                    break;
                }
                // Takes the next argument whatever it looks like, even if it starts with "--", and
                // moves i past it.
                value = args[++i];
            } else if (arg.starts_with(std::string(option) + "=")) {
                // Cuts after the first '=' only: "--set=app_id=com.a.b" leaves "app_id=com.a.b".
                // As the '=' is part of the prefix test, "--settings=F" does not match "--set".
                value = arg.substr(option.size() + 1);
            } else {
                continue;
            }
            taken = true;
            if (option == "--data-dir")
                dataDir = value;
            else if (option == "--settings")
                settingsFile = value;
            else
                sets.push_back(value);
            break;
        }
        if (!taken) rest.push_back(arg);
    }
    // Must come before the settings file is chosen, since the fallback settings.conf is looked up
    // in this folder.
    if (dataDir) setDataDir(*dataDir);
    std::error_code ec;
    // loadFile() accepts a missing file silently, which suits the optional settings.conf; a file
    // named explicitly deserves a log line, hence the separate test. A named file also replaces
    // settings.conf rather than adding to it.
    if (settingsFile && !std::filesystem::exists(*settingsFile, ec))
        runtime::log("settings: " + settingsFile->string() + ": --settings names no file; kept the defaults");
    else if (settingsFile)
        loadFile(*settingsFile);
    else if (!platform::dataDir().empty())
        loadFile(platform::dataDir() / "settings.conf");
    // Runs after the file so that the environment overrides it; the --set values follow and
    // override both.
    applyEnvironment();
    for (const auto& s : sets) applyArgument(s);
    return rest;
}

// The map is searched by view without building a string. The reference stays valid while the
// Settings lives, but a later set() changes the text behind it.
const std::string& Settings::get(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? EMPTY : it->second;
}

const std::string& Settings::adUnit(AdSlot slot, bool isPhone) const {
    switch (slot) {
        case AdSlot::Banner:
            return get(isPhone ? "ad_banner_phone" : "ad_banner_tablet");
        case AdSlot::Interstitial:
            return get(isPhone ? "ad_interstitial_phone" : "ad_interstitial_tablet");
        case AdSlot::Exit:
            return get(isPhone ? "ad_exit_phone" : "ad_exit_tablet");
    }
    // Reached only by a slot value outside the enumerators.
    return EMPTY;
}

const std::string& Settings::achievementId(int index) const {
    // The bounds match the table's achievement_0 to achievement_10; adding a row there means
    // raising the limit here.
    if (index < 0 || index > 10) return EMPTY;
    return get("achievement_" + std::to_string(index));
}

std::string Settings::storeLink(std::string_view applicationId) const {
    std::string link = get("store_link_form");
    auto at = link.find("{id}");
    // 4 is the length of "{id}". The id is encoded first, so "a b" in a form ending in "id={id}"
    // gives "id=a%20b".
    if (at != std::string::npos) link.replace(at, 4, urlEncode(applicationId));
    return link;
}

}  // namespace platform
