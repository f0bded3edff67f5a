#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// Small files of the app's own (stores, settings, the push token): read only when they are regular files
// of a bounded size, so that a FIFO or a device in their place cannot hold up the start, and written
// whole or not at all.

struct WholeFileRead {
    enum class Status { Ok, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Failed;
    std::string bytes;  // the file when Ok
    std::string error;  // why not, in a few words, when neither Ok nor Missing
    bool isOk() const { return status == Status::Ok; }
};

// Never blocks on the file's type: a FIFO, a socket or a device is NotRegular without being read.
WholeFileRead readWholeFile(const std::filesystem::path& file, std::size_t maxBytes);

// Runs after the temporary file is written and synced, before the rename; false stops the write right
// there, as a crash would (tests).
using BeforeRename = std::function<bool(const std::filesystem::path& tempFile)>;

// Writes bytes to a temporary file of a name of its own beside `file`, syncs it and renames it over
// `file`, then syncs the folder: a crash at any point leaves the old file or the new one, never a mix.
// False, with `error` filled, when nothing was replaced.
bool writeWholeFile(const std::filesystem::path& file, const std::string& bytes, std::string& error,
                    const BeforeRename& beforeRename = {});

// Removes the temporary files that writes of `file` left behind when their process died; those of a
// process still running are left alone. The number removed.
int removeStaleTemporaries(const std::filesystem::path& file);

}  // namespace platform
