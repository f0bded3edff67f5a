#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "testing/harness.h"

namespace testing {

// Where a script stopped: ok, or the 1-based line and what went wrong there. A script also ends, ok,
// after the step on which the app exits.
struct ScriptResult {
    bool ok = true;
    int line = 0;
    std::string error;
    bool exited = false;
};

// Runs a script of steps on a harness, one per line; blank lines and lines starting with '#' are skipped.
// Steps: tap PATH, press X Y, move X Y, release X Y, wait MS, frames N, back, activate, deactivate,
// network on|off, settle, alert LABEL, choose PATH N, type TEXT, screenshot FILE, dump-tree,
// dump-store NAME, dump-analytics, invoke REASON ARGUMENT, expect-text PATH TEXT. TEXT is the rest of the
// line, with \n, \r, \t and \\ as escapes; ARGUMENT is the rest of the line as it stands. The first failing
// step ends the run. What dump steps print goes to out.
ScriptResult runScript(Harness& harness, std::string_view script,
                       const std::function<void(std::string_view)>& out);
// A file that cannot be read fails at line 0.
ScriptResult runScriptFile(Harness& harness, const std::filesystem::path& file,
                           const std::function<void(std::string_view)>& out);

}  // namespace testing
