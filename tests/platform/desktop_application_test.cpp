/*
 * Checks how the language is chosen from an override and the environment, and that exit asks the
 * window to close. The environment comes in as a function, so no result depends on the variables
 * of the machine.
 */
#include "platform/desktop/desktop_application.h"

#include <gtest/gtest.h>

#include <map>

#include "platform_test_support.h"

namespace {

using platform::DesktopApplication;

// The language file is picked from these: a wrong split of "in_ID.UTF-8" would show English to Indonesian
// players, a crash on a bad LANG would stop the app.
TEST(DesktopApplicationTest, LanguagesComeFromTheOverrideOrTheEnvironment) {
    // preferred holds the override, then the environment's locales, with hyphens and without the
    // encoding: LANGUAGE fr_FR:en and LANG de_DE.UTF-8 give fr-FR, en, de-DE. code is the language
    // part of the first one.
    const struct {
        const char* name;
        std::string locale;
        std::map<std::string, std::string> env;
        std::string code;
        std::vector<std::string> preferred;
    } cases[] = {
        {"LANG", "", {{"LANG", "in_ID.UTF-8"}}, "in", {"in-ID"}},
        {"LANGUAGE list first",
         "",
         {{"LANGUAGE", "fr_FR:en"}, {"LANG", "de_DE.UTF-8"}},
         "fr",
         {"fr-FR", "en", "de-DE"}},
        {"LC_ALL before LANG", "", {{"LC_ALL", "pt_BR"}, {"LANG", "de_DE"}}, "pt", {"pt-BR"}},
        {"override", "in-ID", {{"LANG", "de_DE.UTF-8"}}, "in", {"in-ID", "de-DE"}},
        {"C locale", "", {{"LANG", "C.UTF-8"}}, "en", {"en-US"}},
        {"nothing set", "", {}, "en", {"en-US"}},
        {"garbage", "", {{"LANG", "../../etc;rm"}}, "en", {"en-US"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform_test::LogCapture log;
        DesktopApplication app(
            {.locale = c.locale, .onExit = {}, .getenv = [&](const char* n) -> const char* {
                 // Null means unset, as with the standard getenv. The pointer leads into the
                 // case's own map, which outlives app.
                 auto it = c.env.find(n);
                 return it == c.env.end() ? nullptr : it->second.c_str();
             }});
        EXPECT_EQ(app.languageCode(), c.code);
        EXPECT_EQ(app.preferredLanguages(), c.preferred);
    }
}

TEST(DesktopApplicationTest, ExitAsksTheWindowToClose) {
    int closes = 0;
    DesktopApplication app({.locale = "", .onExit = [&] { ++closes; }, .getenv = {}});
    app.exit();
    // exit calls onExit once and returns, so the request flag can still be read afterwards.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(app.isExitRequested());
}

}  // namespace
