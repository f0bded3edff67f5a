#pragma once

#include <memory>
#include <span>

#include "games/common/level_timeline.h"
#include "games/common/row_level.h"
#include "runtime/timeline/movie_clip.h"

namespace hobnix {

// A level's classroom timeline, LevelUI_<level>, walked by rows: every tap on hit_mc (and on the teacher
// while the timeline asks for her) plays the timeline on to its next stop, under the tap effect and the
// tap sound. While level 3's feather falls, a tap catches it instead: the timeline jumps past the drop.
class Scene : public common::RowLevel {
  public:
    // Set while the feather falls and a tap would catch it.
    static constexpr std::string_view FEATHER_WINDOW = "featherWindow";

    explicit Scene(common::LevelTimelineDef def);

    // hit_mc takes taps from now on; effect plays under every tap.
    void start(std::shared_ptr<runtime::MovieClip> effect);
    // Plays on from the current frame; a timeline that already plays goes on unchanged.
    void playOn();

  protected:
    std::span<const common::LevelCall> tapRows() const override;
    void playTapEffect() override;
    // A tap's turn: the timeline's next stop, or the feather's catch.
    void nextPrank() override;

  private:
    void onFollowTeacher();
    void onFeatherDrop();

    std::weak_ptr<runtime::MovieClip> _effect;
};

// Binds "LevelUI_0" to "LevelUI_2" to scenes of the level timelines.
void bindScenes(runtime::Library& library);

}  // namespace hobnix
