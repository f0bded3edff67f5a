/*
 * Fills numbered slots from a reply, entry i going to slot i, and hands them out read-only.
 */
#include "hub/ads/promotion_list.h"

namespace hub {

void PromotionList::apply(std::span<const std::optional<PromotionFields>> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) continue;
        const PromotionFields& fields = *entries[i];
        // Growing to i + 1 can leave null gaps: a first reply filled only at index 2 makes three
        // slots, with 0 and 1 null.
        if (_slots.size() <= i) _slots.resize(i + 1);
        auto& slot = _slots[i];
        if (!slot) {
            slot = std::make_shared<PromotionEntry>();
            slot->loader = std::make_shared<ImageLoader>();
            slot->index = static_cast<int>(i);
        } else if (slot->campaign == fields.campaign) {
            continue;  // same campaign: its picture and links stay, whatever the reply says now
        }
        // Rewritten in place, so entries that at() handed out earlier show the new campaign too.
        slot->campaign = fields.campaign;
        slot->image_url = fields.image_url;
        slot->click_url = fields.click_url;
        slot->loader->load(slot->image_url);
    }
}

std::shared_ptr<const PromotionEntry> PromotionList::at(std::size_t index) const {
    return index < _slots.size() ? _slots[index] : nullptr;
}

}  // namespace hub
