#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "games/fendrak/fendrak_level.h"

namespace fendrak {

// The stage photo: a prank's second tap sends a character to a state whose animation moves the others
// through the level's callbacks, so one tap sets off a chain.
class Level2 : public FendrakLevel {
  public:
    explicit Level2(common::LevelEnv env);

    // Set when girl1 has been tapped; the bird's flight reads and clears it.
    bool canBirdShit = false;

    void tripGirlForEvent1();
    void showReactionsAfterLevel2Event1();
    void showReactionsAfterLevel2Event2();
    void showReactionsAfterLevel2Event3();
    void tripGirl1AfterBirdShits();
    void initLevel2Event4();
    void showReactionsAfterLevel2Event4();

    // Sends the level's instance to a label (or frame) and stops it there; logged when missing.
    void send(std::string_view instance, std::string_view label) const;
    void send(std::string_view instance, int frame) const;
    void show(std::string_view instance, bool visible) const { setVisible(instance, visible); }

  protected:
    void setUp() override;
    void onGo() override;
    void onTapped(const std::string& name) override;
    bool prankEnded(int k) const override;
    void nextPrank(int k) override;
};

// A clip of a chain: at its frames it acts on its character (its parent) and on the level (its
// grandparent).
class ChainClip : public runtime::MovieClip {
  public:
    struct Script {
        int frame;
        std::function<void(ChainClip&, Level2&)> run;
    };
    explicit ChainClip(std::span<const Script> scripts);
    runtime::MovieClip* character() const;
};

// The class names of the chain clips with their frame scripts.
struct ChainClipDef {
    std::string_view name;
    std::span<const ChainClip::Script> scripts;
};
std::span<const ChainClipDef> chainClips();

}  // namespace fendrak
