// Whether every text shown on a piece of art is read whole: it fits its field.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "runtime/display/display_object_container.h"
#include "runtime/text/text_field.h"

namespace gamestest {

inline void collectShownTexts(runtime::DisplayObject& o, std::vector<runtime::TextField*>& out) {
    if (!o.visible()) return;
    if (auto* t = dynamic_cast<runtime::TextField*>(&o); t && !t->text().empty()) out.push_back(t);
    if (auto* c = dynamic_cast<runtime::DisplayObjectContainer*>(&o))
        for (auto& child : c->children()) collectShownTexts(*child, out);
}

// Fails for each shown text wider or taller than its field, and when the art shows no text at all.
inline void expectTextsFit(runtime::DisplayObject& art) {
    std::vector<runtime::TextField*> shown;
    collectShownTexts(art, shown);
    EXPECT_FALSE(shown.empty());
    for (auto* field : shown) {
        const runtime::Rect box = field->localBounds();
        EXPECT_LE(field->textWidth(), box.width + 1) << field->path() << " \"" << field->text() << "\"";
        EXPECT_LE(field->textHeight(), box.height + 1) << field->path() << " \"" << field->text() << "\"";
    }
}

}  // namespace gamestest
