/*
 * Loads the library text built for each of the two shell configurations and checks it against the
 * art and the sounds that configuration's code asks for, so a missing part fails here by name.
 */
#include "games/timeline_shell/shell_art.h"

#include "shell_fixture.h"

namespace shell_test {
namespace {

// The shell's art for each module, as the modules' libraries include it.
TEST(ShellArtTest, EachModulesShellArtHoldsWhatTheCodeNeeds) {
    for (const ShellConfig* config : {&PLIMBO, &KELBRIN}) {
        SCOPED_TRACE(moduleName(*config));
        std::vector<std::string> errors;
        auto library = runtime::Library::fromBytes(
            libraryText(*config), "shell.rlib", &errors,
            runtime::Library::folderReader(std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets"));
        // A failed load ends the whole test here, since the checks below dereference the library.
        ASSERT_TRUE(library) << (errors.empty() ? "" : errors.front());
        auto requirements = timeline_shell::artRequirements(*config);
        for (auto& problem : runtime::checkArt(*library, requirements)) ADD_FAILURE() << problem;
        for (auto name : timeline_shell::soundNames(*config)) EXPECT_TRUE(library->sound(name)) << name;
    }
}

}  // namespace
}  // namespace shell_test
