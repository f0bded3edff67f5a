// JSON values: whatever parses must serialize to text that parses back to the same value.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/value.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto value = platform::Value::parse(fuzz::bytesOf(data, size));
    if (!value) return 0;
    std::string text = value->serialize();
    auto again = platform::Value::parse(text);
    if (!again || !(*again == *value) || again->serialize() != text) std::abort();
    return 0;
}
