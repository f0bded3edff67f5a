/*
 * Turns SVG path text into drawing calls on a Graphics, one command at a time in a single pass.
 * The loop in appendPathData and the Reader share one position: the loop takes the command
 * letters, the Reader the numbers between them. The current point, the start of the subpath and
 * the last command carry over from one round to the next, which is how relative coordinates and
 * repeated commands work. The first fault ends the pass with a message.
 */
#include "runtime/library/path_data.h"

#include <cctype>
#include <charconv>

namespace runtime {

namespace {
struct Reader {
    std::string_view s;
    std::size_t at = 0;

    void skip() {
        while (at < s.size() && (std::isspace(static_cast<unsigned char>(s[at])) || s[at] == ',')) ++at;
    }
    bool atNumber() {
        skip();
        if (at >= s.size()) return false;
        char c = s[at];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // from_chars takes no leading plus, so it is stepped over here; a failed read puts the
    // position back before it. Reading stops at the first character that cannot continue the
    // number, so "10-5" gives 10, then -5, without a separator.
    bool number(double& out) {
        skip();
        std::size_t from = at;
        if (at < s.size() && s[at] == '+') ++at;
        auto [end, ec] = std::from_chars(s.data() + at, s.data() + s.size(), out);
        if (ec != std::errc()) {
            at = from;
            return false;
        }
        at = static_cast<std::size_t>(end - s.data());
        return true;
    }
};
}  // namespace

bool appendPathData(std::string_view data, Graphics& g, std::string& error) {
    Reader r{data};
    double cx = 0, cy = 0, startX = 0, startY = 0;
    char command = 0;
    bool any = false;
    while (true) {
        r.skip();
        if (r.at >= data.size()) break;
        char c = data[r.at];
        // With no letter here the previous command runs again: "M0 0 10 0 10 10" is one move and
        // two lines. After Z a letter must follow, since repeating Z would consume nothing and the
        // loop would never end.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            command = c;
            ++r.at;
        } else if (!command || command == 'Z' || command == 'z') {
            error = "expected a command at " + std::to_string(r.at);
            return false;
        }
        if (!any && command != 'M' && command != 'm') {
            error = "must start with M";
            return false;
        }
        bool rel = std::islower(static_cast<unsigned char>(command));
        // Fixed before any number is read, so all the points of a relative curve count from where
        // the curve starts, not from each other.
        double ox = rel ? cx : 0, oy = rel ? cy : 0;
        std::size_t where = r.at;
        auto need = [&](int n, double* v) {
            for (int i = 0; i < n; ++i)
                if (!r.number(v[i])) {
                    error = std::string("command '") + command + "' at " + std::to_string(where) + " needs " +
                            std::to_string(n) + " numbers";
                    return false;
                }
            return true;
        };
        double v[6];
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                if (!need(2, v)) return false;
                cx = ox + v[0], cy = oy + v[1];
                startX = cx, startY = cy;
                g.moveTo(cx, cy);
                command = rel ? 'l' : 'L';  // later pairs are lines
                break;
            case 'L':
                if (!need(2, v)) return false;
                cx = ox + v[0], cy = oy + v[1];
                g.lineTo(cx, cy);
                break;
            case 'H':
                if (!need(1, v)) return false;
                cx = ox + v[0];
                g.lineTo(cx, cy);
                break;
            case 'V':
                if (!need(1, v)) return false;
                cy = oy + v[0];
                g.lineTo(cx, cy);
                break;
            case 'C':
                if (!need(6, v)) return false;
                g.cubicCurveTo(ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]);
                cx = ox + v[4], cy = oy + v[5];
                break;
            case 'Q':
                if (!need(4, v)) return false;
                g.curveTo(ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
                cx = ox + v[2], cy = oy + v[3];
                break;
            case 'Z':
                g.closePath();
                // Relative commands after a close count from the subpath's start: after "M10 10
                // h20 z", "l5 0" ends at 15,10.
                cx = startX, cy = startY;
                break;
            default:
                error = std::string("command '") + command + "' at " + std::to_string(where - 1) +
                        " is not supported";
                return false;
        }
        any = true;
        if (std::toupper(static_cast<unsigned char>(command)) != 'Z' && !r.atNumber()) {
            r.skip();
            if (r.at < data.size() && !std::isalpha(static_cast<unsigned char>(data[r.at]))) {
                error = "unexpected '" + std::string(1, data[r.at]) + "' at " + std::to_string(r.at);
                return false;
            }
        }
    }
    if (!any) {
        error = "no commands";
        return false;
    }
    return true;
}

}  // namespace runtime
