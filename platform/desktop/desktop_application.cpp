/*
 * Turns a locale option and the environment into an ordered list of language tags, once, in the
 * constructor; the language getters only return what was stored then. Candidates are gathered in
 * order of preference, and languageTagFromLocale turns each into a tag or an empty string, which
 * drops it. The first tag that survives also supplies the language code. An exit request sets a
 * flag and then calls the window layer's hook, if one was given.
 */
#include "platform/desktop/desktop_application.h"

#include <cctype>
#include <cstdlib>

#include "platform/settings.h"
#include "runtime/core/log.h"

namespace platform {

std::string languageTagFromLocale(std::string_view locale) {
    // Cuts codeset and modifier: "de_DE.UTF-8@euro" becomes "de_DE". With neither present,
    // find_first_of gives npos and the whole name stays.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return {};
    std::string tag;
    std::size_t part = 0, partLength = 0;
    for (char c : locale) {
        if (c == '_' || c == '-') {
            if (partLength == 0) return {};
            tag += '-';
            ++part;
            partLength = 0;
            continue;
        }
        // A ninth character in one part rejects the whole name.
        if (!std::isalnum(static_cast<unsigned char>(c)) || ++partLength > 8) return {};
        // Language in lower case, region in upper case.
        tag += part == 0 ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                         : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    if (tag.empty() || tag.back() == '-') return {};
    std::size_t first = tag.find('-');
    std::size_t languageLength = first == std::string::npos ? tag.size() : first;
    // "en" and "fil-PH" pass; "e" and "english" do not.
    if (languageLength < 2 || languageLength > 3) return {};
    return tag;
}

DesktopApplication::DesktopApplication(DesktopApplicationDef def) : _def(std::move(def)) {
    auto env = [this](const char* name) -> std::string {
        const char* v = _def.getenv ? _def.getenv(name) : std::getenv(name);
        return v ? v : "";
    };
    std::vector<std::string> sources;
    if (!_def.locale.empty()) {
        sources.push_back(_def.locale);
        if (languageTagFromLocale(_def.locale).empty())
            runtime::log("application: --locale: \"" + _def.locale.substr(0, 20) +
                         "\" is not a locale name; using the environment's");
    }
    // LANGUAGE is a preference list; the first of LC_ALL, LC_MESSAGES and LANG that is set is the locale.
    std::string list = env("LANGUAGE");
    std::size_t at = 0;
    // After a trailing colon, at equals the size; substr then gives an empty entry, which yields
    // no tag.
    while (at <= list.size() && !list.empty()) {
        std::size_t end = list.find(':', at);
        sources.push_back(list.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string v = env(name); !v.empty()) {
            sources.push_back(v);
            break;
        }
    for (const auto& s : sources) {
        std::string tag = languageTagFromLocale(s);
        if (tag.empty()) continue;
        bool seen = false;
        for (const auto& p : _preferred) seen = seen || p == tag;
        if (!seen) _preferred.push_back(tag);
    }
    // The list is never left empty, so front() below is valid.
    if (_preferred.empty()) _preferred.push_back("en-US");
    _code = _preferred.front().substr(0, _preferred.front().find('-'));
}

void DesktopApplication::exit() {
    _exitRequested = true;
    if (_def.onExit) _def.onExit();
}

std::string DesktopApplication::applicationId() const {
    return Settings::current().appId();
}

}  // namespace platform
