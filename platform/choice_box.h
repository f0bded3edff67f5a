#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/sprite.h"

namespace platform {

// A drop-down choice: a prompt while nothing is chosen, then the chosen item. A choice by the player
// dispatches runtime::Event::CHANGE on the box; setting the index in code does not.
class ChoiceBox : public runtime::Sprite {
  public:
    virtual void setPrompt(std::string_view prompt) = 0;
    virtual void setItems(std::vector<std::string> items) = 0;
    virtual const std::vector<std::string>& items() const = 0;
    // -1 until something is chosen.
    virtual int selectedIndex() const = 0;
    // Out of range clears the choice (-1).
    virtual void setSelectedIndex(int index) = 0;
    // The box's size in stage units.
    virtual void setSize(double width, double height) = 0;
};

using ChoiceBoxFactory = std::function<std::shared_ptr<ChoiceBox>()>;

}  // namespace platform
