// Writes the lists of docs/art.md from the art tables the hub and the module registry carry, keeping the
// page's own text (what the checker cannot see) as it is. Usage: art_page [--check] PAGE
//   Each list stands between "<!-- art_page: FILE -->" and "<!-- art_page: end -->"; a library with a
//   table and no list gets a section of its own at the end. --check writes nothing and exits 1 when the
//   page and the tables disagree.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "games/registry/product_modules.h"
#include "hub/art_tables.h"
#include "runtime/library/art_check.h"

namespace {

constexpr std::string_view BEGIN = "<!-- art_page: ";
constexpr std::string_view END = "<!-- art_page: end -->";

// The tables of one library file, in the order the hub and the registry list them.
struct LibraryArt {
    std::string file;
    std::vector<runtime::ArtRequirement> requirements;
    std::vector<std::string> sounds;
};

std::vector<LibraryArt> libraries() {
    std::vector<LibraryArt> out;
    for (auto& table : hub::artTables(games::productModules())) {
        LibraryArt* library = nullptr;
        for (auto& l : out)
            if (l.file == table.file) library = &l;
        if (!library) library = &out.emplace_back(LibraryArt{table.file, {}, {}});
        library->requirements.insert(library->requirements.end(), table.requirements.begin(),
                                     table.requirements.end());
        library->sounds.insert(library->sounds.end(), table.sounds.begin(), table.sounds.end());
    }
    return out;
}

std::string code(std::string_view name) {
    return "`" + std::string(name) + "`";
}

// The list of one library: a row per symbol and frame, in the order the code first needs them.
std::string list(const LibraryArt& library) {
    std::vector<std::pair<std::string, std::string>> order;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> paths;
    for (auto& r : library.requirements) {
        std::pair<std::string, std::string> key{r.symbol, r.frame.empty() ? "1" : r.frame};
        auto [at, added] = paths.try_emplace(key);
        if (added) order.push_back(key);
        if (!r.path.empty() && std::find(at->second.begin(), at->second.end(), r.path) == at->second.end())
            at->second.push_back(r.path);
    }
    std::string out = "What the code needs in `assets/" + library.file +
                      "`; the art checker holds the library to it.\n\n"
                      "| symbol | frame or label | instances there |\n|---|---|---|\n";
    for (auto& key : order) {
        std::string cell;
        for (auto& p : paths[key]) cell += (cell.empty() ? "" : ", ") + code(p);
        out +=
            "| " + code(key.first) + " | " + code(key.second) + " | " + (cell.empty() ? "-" : cell) + " |\n";
    }
    std::vector<std::string> sounds;
    std::set<std::string> seen;
    for (auto& s : library.sounds)
        if (seen.insert(s).second) sounds.push_back(s);
    if (!sounds.empty()) {
        out += "\nSounds the code plays:";
        for (std::size_t i = 0; i < sounds.size(); ++i) out += (i ? ", " : " ") + code(sounds[i]);
        out += ".\n";
    }
    return out;
}

std::string block(const LibraryArt& library) {
    return std::string(BEGIN) + library.file + " -->\n" + list(library) + std::string(END) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    bool check = !args.empty() && args.front() == "--check";
    if (check) args.erase(args.begin());
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: art_page [--check] PAGE\n");
        return 2;
    }
    const std::string page(args.front());
    std::ifstream in(page, std::ios::binary);
    if (!in.is_open()) {
        std::fprintf(stderr, "art_page: %s: cannot be opened\n", page.c_str());
        return 2;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();

    std::map<std::string, LibraryArt> byFile;
    std::vector<std::string> files;
    for (auto& l : libraries()) {
        files.push_back(l.file);
        byFile[l.file] = l;
    }
    std::string out;
    std::set<std::string> written;
    std::vector<std::string> problems;
    std::size_t pos = 0;
    while (true) {
        std::size_t begin = text.find(BEGIN, pos);
        if (begin == std::string::npos || text.compare(begin, END.size(), END) == 0) {
            if (begin != std::string::npos) problems.push_back("an end of a list that never began");
            out += text.substr(pos);
            break;
        }
        std::size_t nameEnd = text.find(" -->", begin);
        std::size_t end = text.find(END, begin);
        // The next marker must be this list's end, not another list's beginning.
        if (nameEnd == std::string::npos || end == std::string::npos || text.find(BEGIN, nameEnd) != end) {
            problems.push_back("a list that never ends");
            out += text.substr(pos);
            break;
        }
        std::string file = text.substr(begin + BEGIN.size(), nameEnd - begin - BEGIN.size());
        out += text.substr(pos, begin - pos);
        std::size_t after = end + END.size() + (text.compare(end + END.size(), 1, "\n") == 0 ? 1 : 0);
        if (!byFile.count(file)) {
            problems.push_back("a list of " + file + ", which no art table names");
            out += text.substr(begin, after - begin);
        } else if (!written.insert(file).second) {
            problems.push_back("a second list of " + file);
        } else {
            out += block(byFile[file]);
        }
        pos = after;
    }
    for (auto& file : files) {
        if (written.count(file)) continue;
        std::string title = file.substr(0, file.rfind('.'));
        out += "\n## " + title + "\n\n" + block(byFile[file]);
    }
    for (auto& p : problems) std::fprintf(stderr, "art_page: %s: %s\n", page.c_str(), p.c_str());
    if (!problems.empty()) return 2;
    if (out == text) return 0;
    if (check) {
        std::printf("art_page: %s disagrees with the art tables; run art_page %s (built in tools/)\n",
                    page.c_str(), page.c_str());
        return 1;
    }
    std::ofstream(page, std::ios::binary) << out;
    std::printf("art_page: wrote %s\n", page.c_str());
    return 0;
}
