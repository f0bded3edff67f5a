// What of an object's drawing a player sees: its own ink, rendered alone, compared with the stage drawn
// with and without it, or with and without the art drawn over it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/display_object.h"
#include "runtime/display/stage.h"
#include "runtime/render/renderer.h"

namespace playability {

struct InkShare {
    int inked = 0;    // pixels the object itself draws
    int counted = 0;  // of those, the ones shown (or covered, for a cover)
    std::string by;   // for a cover: the later art that covers most of it
    double share() const { return inked ? static_cast<double>(counted) / inked : 0; }
};

class StageInk {
  public:
    explicit StageInk(const runtime::Stage& stage);

    // Renders the stage as it stands; every question below is about this frame until the next call.
    void frame();

    // How much of the object's solid ink shows in the frame: the pixels where the frame has its colour.
    InkShare shown(runtime::DisplayObject& object);

    // How much of the object's ink the art drawn after it covers; nothing when it lies beneath an overlay
    // that dims or hides on purpose: art that draws over nearly all of the holder it lies in, or the one
    // named (art the player opened over the screen, such as a hint panel).
    std::optional<InkShare> coveredOver(runtime::DisplayObject& object,
                                        const runtime::DisplayObject* overlay = nullptr);

    // How much of the object's solid ink a player cannot tell from the ground around it: the pixels whose
    // luminance contrasts with no pixel nearby of what lies beneath it (the stage drawn without it and the
    // art over it). A shadow of its own beneath it is its ground; a text that is the shadow of a copy drawn
    // over it is not read on its own.
    InkShare unreadable(runtime::DisplayObject& object);

  private:
    struct Mask {
        runtime::PixelRect box;
        std::vector<std::uint8_t> ink;      // one per pixel of box
        std::vector<std::uint32_t> colour;  // the object alone on white
        int count = 0;
    };
    bool drawsAnything(const runtime::DisplayObject& object);
    // The pixels where the object drawn alone on white and on black differs by at most seeThrough.
    Mask inkOf(const runtime::DisplayObject& object, int seeThrough);
    // Renders the stage with the objects hidden; counts the masked pixels where some channel differs from
    // the frame by more than the gap.
    int changedWithout(const std::vector<runtime::DisplayObject*>& hidden, const Mask& mask, int gap);

    const runtime::Stage& _stage;
    runtime::Renderer _scene;  // the stage, redrawn only where a question hides something
    runtime::Renderer _alone;  // one object on a plain background
    std::vector<std::uint32_t> _frame;
    // Whether an object draws anything at all, as first seen; a tap area over a screen does not.
    std::map<const runtime::DisplayObject*, std::pair<std::weak_ptr<const runtime::EventDispatcher>, bool>>
        _drawsSomething;
};

}  // namespace playability
