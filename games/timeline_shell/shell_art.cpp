#include "games/timeline_shell/shell_art.h"

#include <string>

#include "games/timeline_shell/document_class.h"
#include "games/timeline_shell/qlo_game_over.h"
#include "games/timeline_shell/qlo_level_select.h"
#include "games/timeline_shell/qlo_level_win.h"

namespace timeline_shell {

std::vector<runtime::ArtRequirement> artRequirements(const ShellConfig& config) {
    std::vector<runtime::ArtRequirement> r;
    r.push_back({std::string(DocumentClass::SYMBOL), std::string(DocumentClass::GAME_START), "game_mc"});
    std::vector<std::string> common = {"go_txt",        "rateus_btn", "rateus_btn.ru_txt",
                                       "moregames_btn", "ach_btn",    std::string(config.playAgainButton)};
    if (config.hasLevelSelect) common.push_back("select_btn");
    for (auto& p : common) {
        r.push_back({std::string(QLOGameOver::SYMBOL), "", p});
        r.push_back({std::string(QLOLevelWin::SYMBOL), "", p});
    }
    r.push_back({std::string(QLOLevelWin::SYMBOL), "", "next_btn"});
    if (config.hasLevelSelect) {
        const std::string select(QLOLevelSelect::SYMBOL);
        r.push_back({select, "", "select_txt"});
        for (int n = 1; n <= config.levelCount(); ++n) {
            std::string button = "level_" + std::to_string(n);
            r.push_back({select, "", button});
            r.push_back({select, "", button + "@2"});
        }
    }
    return r;
}

std::vector<std::string_view> soundNames(const ShellConfig& config) {
    return {config.overlayMusic};
}

}  // namespace timeline_shell
