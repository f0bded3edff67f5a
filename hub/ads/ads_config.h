#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hub {

// One promotion as the configuration server lists it.
struct PromotionFields {
    std::string campaign;  // also the analytics parameter of a tap
    std::string image_url;
    std::string click_url;
};

// What a configuration reply asks of the ads helper. A slot whose entry is missing, or has no campaign,
// is nullopt: it leaves the helper's slot as it was.
struct AdsConfig {
    std::optional<int> interstitialTimer;  // whole seconds above 0; none keeps the current interval
    std::vector<std::optional<PromotionFields>> stickers;   // slot k - 1 from key "k"
    std::vector<std::optional<PromotionFields>> moreGames;  // slots from "one" to "ten"
};

// nullopt for text that is not JSON or has no `result` object. Every problem found gives one log line
// naming `source` (the address without its query).
std::optional<AdsConfig> parseAdsConfig(std::string_view text, std::string_view source);

}  // namespace hub
