// settings.conf as the start reads it: whatever it holds, every key keeps a value of its form.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::scratchFolder() / "settings.conf";
    fuzz::writeFile(file, fuzz::bytesOf(data, size));
    platform::Settings settings;
    settings.loadFile(file);
    // A value the file set must pass its own check again.
    static platform::Settings checker;
    for (std::string_view key : platform::Settings::keys())
        if (!checker.set(key, settings.get(key))) std::abort();
    return 0;
}
