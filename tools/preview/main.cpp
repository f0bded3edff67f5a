// Renders one symbol of a library at one frame to a PNG, so art can be looked at.
// Usage: preview LIBRARY.rlib SYMBOL [FRAME|LABEL] [OUT.png] [--fit]
//   The symbol stands on a 1280 x 720 stage at its own origin, as a scene does; --fit draws it alone,
//   scaled to fill the image, for props and characters. Classes are not bound, so no game code runs.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/log.h"
#include "runtime/display/stage.h"
#include "runtime/library/library.h"
#include "runtime/render/renderer.h"

int main(int argc, char** argv) {
    std::vector<std::string> args;
    bool fit = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--fit")
            fit = true;
        else
            args.emplace_back(argv[i]);
    }
    if (args.size() < 2 || args.size() > 4) {
        std::fprintf(stderr, "usage: preview LIBRARY.rlib SYMBOL [FRAME|LABEL] [OUT.png] [--fit]\n");
        return 2;
    }
    const std::string& file = args[0];
    const std::string& symbol = args[1];
    std::string frame = args.size() > 2 ? args[2] : "1";
    std::string out = args.size() > 3 ? args[3] : symbol + "_" + frame + ".png";

    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        std::fprintf(stderr, "preview: %s: cannot be opened\n", file.c_str());
        return 1;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto library = runtime::Library::fromBytes(
        bytes.str(), file, nullptr,
        runtime::Library::folderReader(std::filesystem::path(file).parent_path()));
    if (!library) return 1;  // the faults are logged
    auto clip = library->create(symbol);
    if (!clip) return 1;
    int number = 0;
    auto [end, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), number);
    if (ec == std::errc() && end == frame.data() + frame.size()) {
        clip->gotoAndStop(number);
    } else {
        bool found = false;
        for (auto& l : clip->currentLabels()) found = found || l.name == frame;
        if (!found) {
            std::fprintf(stderr, "preview: %s: symbol \"%s\" has no label \"%s\"\n", file.c_str(),
                         symbol.c_str(), frame.c_str());
            return 1;
        }
        clip->gotoAndStop(std::string_view(frame));
    }
    bool ok = fit ? runtime::renderObjectToPng(*clip, runtime::Stage::WIDTH, runtime::Stage::HEIGHT, out)
                  : runtime::renderToPng(*clip, out);
    if (!ok) return 1;
    std::printf("preview: %s frame %d -> %s\n", symbol.c_str(), clip->currentFrame(), out.c_str());
    return 0;
}
