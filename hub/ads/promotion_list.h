#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "hub/ads/ads_config.h"
#include "hub/ads/image_loader.h"

namespace hub {

// One slot of a promotion list. The loader is made with the slot and kept for good; the hub puts it into
// a holder, which moves it out of any holder it was in before.
struct PromotionEntry {
    std::shared_ptr<ImageLoader> loader;
    int index = 0;
    std::string campaign;
    std::string image_url;
    std::string click_url;
};

// The slots of the stickers or the cross-promotion entries. They only ever grow; a slot that no reply
// has filled yet is a gap that nobody is handed.
class PromotionList {
  public:
    // Slot i takes entries[i] when its campaign differs from the slot's, and only then fetches a new
    // picture. A nullopt entry leaves its slot, or its gap, as it was.
    void apply(std::span<const std::optional<PromotionFields>> entries);

    // Slots and gaps.
    std::size_t size() const { return _slots.size(); }
    // Null for a gap and past the end.
    std::shared_ptr<const PromotionEntry> at(std::size_t index) const;

  private:
    std::vector<std::shared_ptr<PromotionEntry>> _slots;
};

}  // namespace hub
