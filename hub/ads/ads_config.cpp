/*
 * Reads the configuration server's JSON reply into an AdsConfig, containing faults as narrowly as
 * it can. parseAdsConfig gives up on the whole reply only when the text is not JSON or has no
 * result object. Below that, timerOf and entryOf answer nullopt for the one value they cannot use,
 * and reading goes on. A failed entry still takes its place in the vector, so later slots keep
 * their positions.
 */
#include "hub/ads/ads_config.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/value.h"
#include "runtime/core/log.h"

namespace hub {

namespace {

using platform::Value;

// The position is the slot number, so "three" fills slot 2; the length also caps how many entries
// are read.
constexpr std::string_view MORE_GAMES_KEYS[] = {"one", "two",   "three", "four", "five",
                                                "six", "seven", "eight", "nine", "ten"};

void complain(std::string_view source, std::string_view where, std::string_view what) {
    runtime::log("ads: " + std::string(source) + ": " + std::string(where) + ": " + std::string(what));
}

// Takes a JSON number or a number written as text: " +30 " gives 30, while "30s" and blank text
// give nullopt because the whole text must be used up. The plus sign is removed by hand since
// from_chars does not accept one.
std::optional<double> numberOf(const Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (!v.isString()) return std::nullopt;
    std::string_view text = v.asString();
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// Truncated toward zero; 0 (also from 0.5) means "keep".
std::optional<int> timerOf(const Value* v, std::string_view source) {
    if (!v) return std::nullopt;
    std::optional<double> n = numberOf(*v);
    // from_chars also reads "inf" and "nan", which must be turned away before the value is
    // truncated and cast to int.
    if (!n || !std::isfinite(*n)) {
        complain(source, "result.interstitial_timer", "not a number; kept the current interval");
        return std::nullopt;
    }
    double whole = std::trunc(*n);
    if (whole == 0) return std::nullopt;
    // The upper limit is 2147483 seconds, the largest whole number that still fits an int once
    // multiplied by 1000. A value such as -0.5 has already been truncated to zero and means
    // "keep".
    if (whole < 0 || whole > std::numeric_limits<int>::max() / 1000) {
        complain(source, "result.interstitial_timer", "out of range; kept the current interval");
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

std::optional<PromotionFields> entryOf(const Value& list, std::string_view listName, std::string_view key,
                                       std::string_view source) {
    std::string where = "result." + std::string(listName) + " \"" + std::string(key) + "\"";
    const Value* entry = list.find(key);
    if (!entry) {
        complain(source, where, "missing; slot left as it was");
        return std::nullopt;
    }
    // The campaign alone decides whether an entry counts; the two addresses may be unusable
    // without losing the slot.
    const Value* campaign = entry->find("campaign");
    if (!campaign || !campaign->isString()) {
        complain(source, where, "no campaign; slot left as it was");
        return std::nullopt;
    }
    // A link that is not text gives an empty one: the picture then fails and the tap opens nothing.
    return PromotionFields{.campaign = campaign->asString(),
                           .image_url = (*entry)["image_url"].asString(),
                           .click_url = (*entry)["click_url"].asString()};
}

}  // namespace

std::optional<AdsConfig> parseAdsConfig(std::string_view text, std::string_view source) {
    Value::ParseError error;
    std::optional<Value> reply = Value::parse(text, &error);
    if (!reply) {
        complain(source, "configuration reply",
                 "not JSON at byte " + std::to_string(error.byte) + "; kept the current configuration");
        return std::nullopt;
    }
    const Value* result = reply->find("result");
    if (!result || !result->isObject()) {
        complain(source, "configuration reply", "no result object; kept the current configuration");
        return std::nullopt;
    }

    AdsConfig config;
    config.interstitialTimer = timerOf(result->find("interstitial_timer"), source);

    const Value& stickers = (*result)["ingame_multi_promo"];
    // A list that is not an object gives no slots and no log line.
    std::size_t n = stickers.isObject() ? stickers.size() : 0;
    // The keys are expected to run from "1" without gaps. With just "1" and "3", n is 2: "2" is
    // logged as missing and "3" is not read.
    for (std::size_t i = 0; i < n; ++i)
        config.stickers.push_back(entryOf(stickers, "ingame_multi_promo", std::to_string(i + 1), source));

    const Value& moreGames = (*result)["more_games"];
    // Twelve entries would still give ten slots, as there are no key names beyond "ten".
    n = moreGames.isObject() ? std::min(moreGames.size(), std::size(MORE_GAMES_KEYS)) : 0;
    for (std::size_t i = 0; i < n; ++i)
        config.moreGames.push_back(entryOf(moreGames, "more_games", MORE_GAMES_KEYS[i], source));
    return config;
}

}  // namespace hub
