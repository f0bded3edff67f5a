#pragma once

#include <memory>
#include <span>

#include "games/dovrin/main_level.h"
#include "games/dovrin/prank_tables.h"

namespace dovrin {

// A level whose pranks drive prank clips placed in its scene, in table order (levels 1 to 3).
class PrankClipLevel : public MainLevel {
  public:
    enum class Step { Waiting, Armed, Primed, Playing, Ended };

    PrankClipLevel(std::weak_ptr<Main> main, std::span<const DovrinPrank> pranks, int firstHint, bool pointer,
                   bool goOnPress);

    // 0-based index of the prank under way.
    int prank() const { return _index; }
    Step step() const { return _step; }

  protected:
    void armFirst() override;
    void onLoop(runtime::Event& e) override;
    void onitem1Clicked() override;

  private:
    const DovrinPrank& row() const { return _pranks[static_cast<std::size_t>(_index)]; }
    runtime::MovieClip* clip() const;
    void move(const ClipStep& step);
    void arm(std::string_view name);

    std::span<const DovrinPrank> _pranks;
    int _index = 0;
    Step _step = Step::Waiting;
    bool _secondArmed = false;
};

// The field trip: four pranks, hints 0 to 3; no custom pointer, the go button takes a tap.
class Level1 : public PrankClipLevel {
  public:
    explicit Level1(std::weak_ptr<Main> main);
};

// The sorority house: five pranks, hints 4 to 8.
class Level2 : public PrankClipLevel {
  public:
    explicit Level2(std::weak_ptr<Main> main);
};

// The cheerleading game: three pranks, hints 9 to 11.
class Level3 : public PrankClipLevel {
  public:
    explicit Level3(std::weak_ptr<Main> main);
};

}  // namespace dovrin
