// The configuration server's reply, as the ads helper reads it.
#include "fuzz_support.h"
#include "hub/ads/ads_config.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::silenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hub::parseAdsConfig(fuzz::bytesOf(data, size), "http://127.0.0.1/games/init");
    return 0;
}
