// Save store files as a store opens them; whatever opens must save and read back the same.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/local_store.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = fuzz::scratchFolder();
    std::error_code ec;
    // Files left by the previous input would otherwise be there when the store opens and could
    // change the outcome.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
    fuzz::writeFile(folder / "LevelData.json", fuzz::bytesOf(data, size));

    // Declared outside the block so the content outlives the first store's handle, which is gone
    // before the file is opened again. An empty object skips both the flush and the comparison.
    platform::Value kept;
    {
        auto store = platform::LocalStore::open(folder, "LevelData");
        if (!store->data().isObject()) std::abort();
        kept = store->data();
        if (kept.size() > 0 && !store->flush()) std::abort();
    }
    if (kept.size() > 0 && !(platform::LocalStore::open(folder, "LevelData")->data() == kept)) std::abort();
    return 0;
}
