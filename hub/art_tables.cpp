/*
 * Collects the art tables in a fixed order: hub, feedback popup, then the built modules as the
 * registry lists them.
 */
#include "hub/art_tables.h"

#include "hub/feedback/feed_back_popup.h"
#include "hub/hub_art.h"

namespace hub {

std::vector<runtime::ArtTable> artTables(const games::ModuleRegistry& modules) {
    std::vector<runtime::ArtTable> tables = {hubArt(), FeedBackPopup::artTable()};
    for (const auto& row : modules.rows()) {
        if (!row.isBuilt()) continue;
        // A copy, so the sounds added here leave the registry's row unchanged.
        runtime::ArtTable table = row.art;
        table.sounds.insert(table.sounds.end(), row.sounds.begin(), row.sounds.end());
        tables.push_back(std::move(table));
    }
    return tables;
}

}  // namespace hub
