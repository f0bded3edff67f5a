/*
 * Parses the arguments and picks the headless or the window run. Exit code 2 means bad arguments;
 * otherwise the chosen run's code is passed on.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_window.h"
#include "app/headless_runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::CommandLine cl = app::parseCommandLine(args);
    if (cl.help) {
        std::fputs(app::usage(), stdout);
        return 0;
    }
    if (!cl.error.empty()) {
        std::fprintf(stderr, "rumbleton: %s\n%s", cl.error.c_str(), app::usage());
        return 2;
    }
    return cl.headless ? app::runHeadless(cl) : app::runWindow(cl);
}
