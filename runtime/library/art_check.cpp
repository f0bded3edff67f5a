/*
 * Compares what code expects of the library files with what the files hold, and returns each
 * mismatch as a line of text. checkArtFolder loads the .rlib files of a folder and hands each
 * table's requirements to checkArt, which finds the symbol, settles the frame and then walks the
 * dotted path one clip at a time. During that walk the timeline and the frame change together,
 * since the next segment is looked up among the spans of that timeline on that frame.
 */
#include "runtime/library/art_check.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace runtime {

namespace {

// Resolves a label or number on the timeline; 0 with why set when it does not exist.
int resolveFrame(const Timeline& t, std::string_view frame, std::string& why) {
    if (frame.empty()) return 1;
    int n = 0;
    auto [end, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), n);
    // The whole text must be a number: "14" is frame 14, while "14b" or a number too big for int
    // goes on to the labels. Text that is a number is never tried as a label.
    if (ec == std::errc() && end == frame.data() + frame.size()) {
        if (n >= 1 && n <= t.totalFrames) return n;
        why = "has no frame " + std::string(frame) + " (" + std::to_string(t.totalFrames) + " frames)";
        return 0;
    }
    for (auto& l : t.labels)
        if (l.name == frame) return l.frame;
    why = "has no label \"" + std::string(frame) + "\"";
    return 0;
}

}  // namespace

std::vector<std::string> checkArt(const Library& library, std::span<const ArtRequirement> requirements) {
    std::vector<std::string> problems;
    for (auto& r : requirements) {
        std::string head = library.fileName() + ": symbol \"" + r.symbol + "\"" +
                           (r.frame.empty() ? "" : " at \"" + r.frame + "\"");
        auto timeline = library.timeline(r.symbol);
        if (!timeline) {
            problems.push_back(head + ": no such symbol");
            continue;
        }
        // Stays empty as long as the walk succeeds; any text in it after the loop is the fault to
        // report.
        std::string why;
        int frame = resolveFrame(*timeline, r.frame, why);
        if (!frame) {
            problems.push_back(head + ": " + why);
            continue;
        }
        std::string_view rest = r.path;
        std::string walked;
        while (!rest.empty()) {
            auto dot = rest.find('.');
            std::string_view segment = rest.substr(0, dot);
            // npos + 1 wraps to 0, so without this test the last segment would be cut off again
            // and again.
            rest = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);
            std::string_view ownFrame;
            if (auto at = segment.find('@'); at != std::string_view::npos) {
                ownFrame = segment.substr(at + 1);
                segment = segment.substr(0, at);
            }
            if (!walked.empty()) walked += '.';
            walked += segment;
            const Span* found = nullptr;
            for (auto& s : timeline->spans)
                if (s.name == segment && frame >= s.first && frame <= s.last) {
                    found = &s;
                    break;
                }
            if (!found) {
                why = "no instance \"" + walked + "\" on frame " + std::to_string(frame);
                break;
            }
            // A last segment without a frame of its own may be a shape or a text field, so the
            // check ends here. With "@" it must be a clip, because the frame has to be looked up
            // in its timeline.
            if (rest.empty() && ownFrame.empty()) break;
            if (found->symbol.empty()) {
                why = "\"" + walked + "\" is a shape or a text field, not a clip";
                break;
            }
            // found points into the timeline being replaced. It stays valid because the library
            // holds that timeline too.
            timeline = library.timeline(found->symbol);
            if (!timeline) {
                why = "\"" + walked + "\" uses missing symbol \"" + found->symbol + "\"";
                break;
            }
            frame = resolveFrame(*timeline, ownFrame, why);
            if (!frame) {
                why = "\"" + walked + "\" (" + found->symbol + ") " + why;
                break;
            }
        }
        if (!why.empty()) problems.push_back(head + ": " + why);
    }
    return problems;
}

std::vector<std::string> checkArtFolder(const std::filesystem::path& folder,
                                        std::span<const ArtTable> tables) {
    std::vector<std::string> problems;
    // An empty optional means the file is there but did not load; no entry at all means there is
    // no such file. The tables below report the two differently.
    std::map<std::string, std::optional<Library>> loaded;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // An error in mid-listing ends the loop, but the files found so far are still checked.
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".rlib") files.push_back(it->path());
    if (ec) problems.push_back(folder.string() + ": cannot list the folder: " + ec.message());
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        std::string name = path.filename().string();
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        if (in.is_open()) bytes << in.rdbuf();
        std::vector<std::string> faults;
        if (!in.is_open() || in.bad()) {
            problems.push_back(name + ": cannot be read");
            loaded[name] = std::nullopt;
            continue;
        }
        loaded[name] = Library::fromBytes(bytes.str(), name, &faults, Library::folderReader(folder));
        for (auto& f : faults) problems.push_back(name + ": " + f);
    }
    for (auto& table : tables) {
        auto it = loaded.find(table.file);
        if (it == loaded.end()) {
            problems.push_back(table.file + ": no such library in " + folder.string());
            continue;
        }
        if (!it->second) continue;  // its faults are listed above
        for (auto& p : checkArt(*it->second, table.requirements)) problems.push_back(p);
        for (auto& sound : table.sounds)
            if (!it->second->sound(sound)) problems.push_back(table.file + ": no sound \"" + sound + "\"");
    }
    return problems;
}

}  // namespace runtime
