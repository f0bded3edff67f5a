#pragma once

#include "games/common/prank_table.h"
#include "runtime/timeline/movie_clip.h"

namespace common {

// A prank animation: its frame scripts stop it and play its one-shot sounds as its table row says.
class PrankClip : public runtime::MovieClip {
  public:
    // def must outlive the clip (the tables are constants).
    explicit PrankClip(const PrankClipDef& def);
    const PrankClipDef& def() const { return _def; }

  private:
    const PrankClipDef& _def;
};

}  // namespace common
