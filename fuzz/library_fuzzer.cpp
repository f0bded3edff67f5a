// Art and sound libraries (assets/*.rlib) as the hub reads them, then every symbol built once.
#include "fuzz_support.h"
#include "runtime/library/library.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto library = runtime::Library::fromBytes(fuzz::bytesOf(data, size), "fuzz.rlib");
    if (!library) return 0;
    for (const std::string& name : library->symbolNames()) library->create(name);
    for (const std::string& name : library->soundNames()) library->sound(name);
    return 0;
}
