/*
 * Runs a script file against a test harness set up from the command line, and turns the result
 * into an exit code. Script output goes to stdout and the closing message to stderr.
 */
#include "app/headless_runner.h"

#include <cstdio>

#include "games/registry/product_modules.h"
#include "platform/data_dir.h"
#include "testing/script_runner.h"

namespace app {

int runHeadless(const CommandLine& cl) {
    testing::HarnessDef def;
    // Without --data-dir a run leaves the player's saves alone.
    if (cl.dataDirGiven) def.dataDir = platform::dataDir();
    if (!cl.locale.empty()) def.locale = cl.locale;
    def.online = cl.online;
    def.echoLog = true;
    def.modules = &games::productModules();
    def.asOnTheDesktop = true;
    testing::Harness harness(def);
    // Goes in before the script starts, so its first step already finds the game invoked.
    if (!cl.invokeReason.empty()) harness.invoke(cl.invokeReason, cl.invokeArgument);
    auto out = [](std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); };
    testing::ScriptResult r = testing::runScriptFile(harness, cl.script, out);
    std::fflush(stdout);
    if (!r.ok) {
        std::fprintf(stderr, "rumbleton: %s:%d: %s\n", cl.script.c_str(), r.line, r.error.c_str());
        return 1;
    }
    // An app that exits during the script without a failed step still counts as success.
    if (r.exited) std::fprintf(stderr, "rumbleton: %s:%d: the app exited\n", cl.script.c_str(), r.line);
    return 0;
}

}  // namespace app
