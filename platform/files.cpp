/*
 * Reads files below a root folder in pieces on the clock's polls and delivers each result through
 * a callback. read() queues an entry in _reads, pump() moves each entry on by a limited amount,
 * and post() shifts a finished one to _posted until its callback starts. cancel() therefore looks
 * in both maps. All state sits in the one Reader, which takes no lock, so calls and clock must
 * share a thread.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_map>

#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "runtime/core/scope.h"

namespace platform {
namespace {

// Enough per poll for a language file in one go; a big library takes a few frames, never a long stall.
constexpr std::size_t PIECE = 256 * 1024;

// On Linux this link names the running program, so the root does not depend on where the game was
// started. If it cannot be read, the current folder is used, or an empty path if that fails too.
std::filesystem::path executableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return std::filesystem::current_path(ec);
}

// Judges the text alone, part by part: "a/../b" is refused although it would end inside, while
// "a..b" is an ordinary name. A zero byte is refused because open() would take the path as ending
// there.
bool staysInside(std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return false;
    std::filesystem::path p(relative);
    if (p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

struct Read {
    FileReadId id = 0;
    runtime::ScopeId scope = 0;
    std::filesystem::path path;
    int fd = -1;
    std::string bytes;
    Files::OnRead onDone;
    Files::OnReadError onError;
};

// Declared ahead because Reader::start() registers it, while its body needs the complete Reader.
void endFilesScope(runtime::ScopeId scope);

class Reader {
  public:
    static Reader& instance() {
        static Reader reader;
        return reader;
    }

    std::optional<std::filesystem::path> root;

    FileReadId start(std::string_view relative, Files::OnRead onDone, Files::OnReadError onError) {
        runtime::addScopeEnder(&endFilesScope);
        auto r = std::make_unique<Read>();
        r->id = ++_lastId;
        r->scope = runtime::currentScope();
        r->onDone = std::move(onDone);
        r->onError = std::move(onError);
        FileReadId id = r->id;
        if (!staysInside(relative)) {
            r->path = std::string(relative);
            // The Read lives on the heap, so this reference stays good when its pointer moves into
            // the map. It has to be in the map first, as fail() ends by erasing it there. The
            // error is posted, so the caller has the id before onError runs.
            Read& held = *r;
            _reads.emplace(id, std::move(r));
            fail(held, "not a path inside the app folder");
            return id;
        }
        r->path = Files::root() / std::string(relative);
        _reads.emplace(id, std::move(r));
        // One poller serves all reads; it is added with the first and dropped when none is left.
        if (!_pollerActive) {
            _poller = runtime::clock().addPoller([] { instance().pump(); });
            _pollerActive = true;
        }
        return id;
    }

    // An id is in one map at most. An unknown id, or one whose callback has begun, changes
    // nothing; after a cancel in time neither callback runs.
    void cancel(FileReadId id) {
        if (auto it = _reads.find(id); it != _reads.end()) {
            close(*it->second);
            _reads.erase(it);
        }
        if (auto posted = _posted.find(id); posted != _posted.end()) {
            runtime::clock().cancel(posted->second.task);
            _posted.erase(posted);
        }
        dropPollerWhenIdle();
    }

    // The ids are gathered first, because cancel() erases from the maps that are being walked.
    void cancelScope(runtime::ScopeId scope) {
        std::vector<FileReadId> ids;
        for (const auto& [id, r] : _reads)
            if (r->scope == scope) ids.push_back(id);
        for (const auto& [id, posted] : _posted)
            if (posted.scope == scope) ids.push_back(id);
        for (auto id : ids) cancel(id);
    }

    void cancelAll() {
        while (!_reads.empty()) cancel(_reads.begin()->first);
        // Cancelled in place and cleared afterwards, so nothing is erased during the walk.
        for (const auto& [id, posted] : _posted) runtime::clock().cancel(posted.task);
        _posted.clear();
        if (_pollerActive) runtime::clock().removePoller(_poller);
        _pollerActive = false;
    }

    std::size_t pending() const { return _reads.size() + _posted.size(); }

    // Walks a copy of the ids, since step() erases a read that ends and would invalidate an
    // iterator over _reads.
    void pump() {
        std::vector<FileReadId> ids;
        for (const auto& [id, r] : _reads) ids.push_back(id);
        for (auto id : ids) {
            auto it = _reads.find(id);
            if (it != _reads.end()) step(*it->second);
        }
        dropPollerWhenIdle();
    }

  private:
    // fail() and succeed() destroy r, so each call to them must be the last thing done here.
    void step(Read& r) {
        if (r.fd < 0) {
            // With O_NONBLOCK, opening a FIFO that nobody writes to returns at once instead of
            // stalling the clock.
            r.fd = ::open(r.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            if (r.fd < 0) return fail(r, std::string("cannot open: ") + std::strerror(errno));
        }
        std::size_t budget = PIECE;
        char buffer[16384];
        // A file of 600 KiB takes three polls: 256, 256 and 88 KiB. One of exactly 256 KiB takes
        // two, because the end shows only in a read of 0 bytes.
        while (budget > 0) {
            ssize_t n = ::read(r.fd, buffer, std::min(sizeof buffer, budget));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return fail(r, std::string("cannot read: ") + std::strerror(errno));
            if (n == 0) return succeed(r);
            r.bytes.append(buffer, static_cast<std::size_t>(n));
            budget -= static_cast<std::size_t>(n);
            // Checked against the bytes really read, so a file that grows meanwhile is stopped as
            // well.
            if (r.bytes.size() > Files::MAX_BYTES)
                return fail(r, "larger than " + std::to_string(Files::MAX_BYTES) + " bytes");
        }
    }

    void close(Read& r) {
        if (r.fd >= 0) ::close(r.fd);
        r.fd = -1;
    }

    void fail(Read& r, const std::string& what) {
        runtime::log("files: " + r.path.string() + ": " + what + "; reported to the caller");
        // The handler is moved and the text copied into the callback, which runs after r is gone.
        post(r, [onError = std::move(r.onError), what] {
            if (onError) onError(what);
        });
    }

    void succeed(Read& r) {
        // mutable lets the callback move the bytes on to onDone instead of copying the whole file.
        post(r, [onDone = std::move(r.onDone), bytes = std::move(r.bytes)]() mutable {
            if (onDone) onDone(std::move(bytes));
        });
    }

    // The read is over: its callback waits its turn on the clock, in the scope that asked.
    void post(Read& r, std::function<void()> callback) {
        close(r);
        FileReadId id = r.id;
        runtime::ScopeGuard scope(r.scope);
        runtime::TaskId task = runtime::clock().callLater(0, [id, callback = std::move(callback)] {
            // Erased before the callback runs, so inside it this read no longer counts in
            // pending(), and cancelling its own id does nothing.
            instance()._posted.erase(id);
            callback();
        });
        _posted[id] = Posted{task, r.scope};
        // This destroys r, so the id and the scope have to be used or copied before it.
        _reads.erase(id);
    }

    // Posted callbacks do not count here: they run from their own clock tasks and need no poller.
    void dropPollerWhenIdle() {
        if (_pollerActive && _reads.empty()) {
            runtime::clock().removePoller(_poller);
            _pollerActive = false;
        }
    }

    std::unordered_map<FileReadId, std::unique_ptr<Read>> _reads;
    struct Posted {
        runtime::TaskId task;
        runtime::ScopeId scope;
    };
    std::unordered_map<FileReadId, Posted> _posted;
    FileReadId _lastId = 0;
    runtime::Clock::PollerId _poller = 0;
    bool _pollerActive = false;
};

void endFilesScope(runtime::ScopeId scope) {
    Reader::instance().cancelScope(scope);
}

}  // namespace

void Files::setRoot(std::filesystem::path root) {
    Reader::instance().root = std::move(root);
}

// The default is looked up at the first use and kept until setRoot() replaces it. Reads already
// started keep the full path they were given.
const std::filesystem::path& Files::root() {
    auto& root = Reader::instance().root;
    if (!root) root = executableFolder();
    return *root;
}

FileReadId Files::read(std::string_view relativePath, OnRead onDone, OnReadError onError) {
    return Reader::instance().start(relativePath, std::move(onDone), std::move(onError));
}

void Files::cancel(FileReadId id) {
    Reader::instance().cancel(id);
}
std::size_t Files::pending() {
    return Reader::instance().pending();
}
void Files::cancelAll() {
    Reader::instance().cancelAll();
}

}  // namespace platform
