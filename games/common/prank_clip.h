#pragma once

#include <vector>

#include "games/common/prank_table.h"
#include "games/common/script_clip.h"

namespace common {

// A prank animation: its frame scripts stop it, jump and play its one-shot sounds as its table row says,
// then run the extra steps of the same frame.
class PrankClip : public ScriptClip {
  public:
    // def must outlive the clip (the tables are constants).
    explicit PrankClip(const PrankClipDef& def, std::span<const ClipScript> extra = {});
    const PrankClipDef& def() const { return _def; }

    // The row as frame-script steps: at each frame its stop, then its sounds, then its jump.
    static std::vector<ClipScript> scriptsOf(const PrankClipDef& def, std::span<const ClipScript> extra);

  private:
    const PrankClipDef& _def;
};

}  // namespace common
