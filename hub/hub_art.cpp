/*
 * Builds the list of symbols, frames and child paths that the hub looks up by name in its library,
 * so that a check can report a renamed or missing clip which the hub's own lookups would pass over
 * silently.
 */
#include "hub/hub_art.h"

#include <string>

#include "hub/module_table.h"

namespace hub {

const runtime::ArtTable& hubArt() {
    // The lambda runs on the first call only and later calls return the same object, so callers
    // may keep the reference.
    static const runtime::ArtTable table = [] {
        runtime::ArtTable t{"hub.rlib", {}};
        auto add = [&t](const char* symbol, const char* frame, std::string path) {
            t.requirements.push_back({symbol, frame, std::move(path)});
        };
        add("PackageClass", "1", "");
        add("PackageClass", "IntroPage", "tap_click");
        add("PackageClass", "IntroPage", "tap_txt");
        for (const char* path :
             {"levelSelect", "levelSelect.chapter_mc.chaptSel_txt",
              "levelSelect.firstScreen.also_mc.alsoPlay_txt", "feedback_btn.sugg_txt", "help_snd.snd_txt",
              "help_snd.caution_txt", "help_snd.start_btn", "volumeControl"})
            add("PackageClass", "LevelSelect", path);
        for (int n = 1; n <= CHAPTERS; ++n) {
            const std::string tile = "levelSelect.firstScreen.game_" + std::to_string(n);
            add("PackageClass", "LevelSelect", tile);
            add("PackageClass", "LevelSelect", tile + "@" + std::to_string(n) + ".heart_mc");
            add("PackageClass", "LevelSelect", tile + "@" + std::to_string(n) + ".lockMc");
        }
        add("PackageClass", "LevelSelect", "levelSelect.firstScreen.also_mc");
        // Holders count from 0 while tiles count from 1: the last one here is
        // "levelSelect.firstScreen.holder_2@ap_2".
        for (int i = 0; i < 3; ++i) {
            const std::string holder =
                "levelSelect.firstScreen.holder_" + std::to_string(i) + "@ap_" + std::to_string(i);
            add("PackageClass", "LevelSelect", holder + ".mc");
            add("PackageClass", "LevelSelect", holder + ".tHold");
        }
        for (const char* path : {"gameContainer", "gs_StickerLoader", "btnHome"})
            add("PackageClass", "gameScreen", path);
        for (const char* path : {"yes_exit", "no_exit", "game_promo"}) add("exitPopup", "", path);
        add("home_screen", "", "");
        for (const char* path : {"rate_txt", "rate_btn.yes_txt", "close_btn"}) add("RatePopup", "", path);
        add("VolumeControl_Main", "2", "");
        return t;
    }();
    return table;
}

}  // namespace hub
