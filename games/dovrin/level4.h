#pragma once

#include <memory>
#include <string_view>

#include "games/dovrin/main_level.h"

namespace dovrin {

// The graduation: four pranks, hints 12 to 15, driven through character clips whose frame labels are
// their states. The animations inside the states call back into the level to make the others react; a
// prank ends when the animation inside a tripping girl (her child `inner`) shows its end label.
class Level4 : public MainLevel {
  public:
    explicit Level4(std::weak_ptr<Main> main);

    // 1-based number of the prank under way; 0 once the level is won.
    int prank() const { return _prank; }
    bool played() const { return _played; }

    void callback(std::string_view name) override;

  protected:
    void armFirst() override;
    void onLoop(runtime::Event& e) override;
    void onitem1Clicked() override;

  private:
    // The label the animation inside the character's state shows; empty without an `inner` child.
    std::string innerLabel(std::string_view character) const;
    void react(std::string_view principal, std::string_view girl2, bool audience, bool girl3);
    void idleAll();
    void nextPrank(std::string_view armed);

    int _prank = 1;
    bool _second = false;
    bool _played = false;
};

}  // namespace dovrin
