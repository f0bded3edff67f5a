#include "platform/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

std::string errnoText() {
    return std::strerror(errno);
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// "<file name>.tmp-<pid>-": the pid tells a stale temporary file from one a live process is writing.
std::string tempPrefix(const std::filesystem::path& file) {
    return file.filename().string() + ".tmp-";
}

bool isOwnedByLiveProcess(std::string_view rest) {
    int pid = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    if (ec != std::errc() || end == rest.data() || pid <= 0) return false;
    if (pid == ::getpid()) return false;  // one thread: no write of ours is under way while we look
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

WholeFileRead readWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
    WholeFileRead result;
    // Non-blocking, so that opening a FIFO with no writer returns at once; the type is checked on the
    // open file itself, never on the name, which may change in between.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.status = errno == ENOENT ? WholeFileRead::Status::Missing : WholeFileRead::Status::Failed;
        result.error = errnoText();
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = errnoText();
        ::close(fd);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = WholeFileRead::Status::NotRegular;
        result.error = S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a regular file";
        return result;
    }
    auto tooLarge = [&] {
        result.status = WholeFileRead::Status::TooLarge;
        result.error = "larger than " + std::to_string(maxBytes) + " bytes";
        result.bytes.clear();
        ::close(fd);
        return result;
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = errnoText();
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        result.bytes.append(buffer, static_cast<std::size_t>(n));
        if (result.bytes.size() > maxBytes) return tooLarge();  // it grew while we read
    }
    ::close(fd);
    result.status = WholeFileRead::Status::Ok;
    return result;
}

bool writeWholeFile(const std::filesystem::path& file, const std::string& bytes, std::string& error,
                    const BeforeRename& beforeRename) {
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // A name of its own per write: nothing left at a fixed name (a folder, a stale file) can block it.
    std::string temp = (folder / (tempPrefix(file) + std::to_string(::getpid()) + "-XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot create a temporary file in " + folder.string() + " (" + errnoText() + ")";
        return false;
    }
    bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    std::string why = written ? "" : errnoText();
    if (::close(fd) != 0 && written) {
        written = false;
        why = errnoText();
    }
    if (!written) {
        ::unlink(temp.c_str());
        error = "cannot write " + temp + " (" + why + ")";
        return false;
    }
    if (beforeRename && !beforeRename(temp)) {
        error = "stopped before the rename";
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        why = errnoText();
        ::unlink(temp.c_str());
        error = "cannot replace the file (" + why + ")";
        return false;
    }
    // The rename itself is durable only once the folder is synced.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

int removeStaleTemporaries(const std::filesystem::path& file) {
    std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const std::string prefix = tempPrefix(file);
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || isOwnedByLiveProcess(std::string_view(name).substr(prefix.size())))
            continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;  // never ours: leave it to whoever made it
        if (std::filesystem::remove(it->path(), typeError)) ++removed;
    }
    return removed;
}

}  // namespace platform
