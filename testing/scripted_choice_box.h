/*
 * Keeps a prompt, a list of items and a selected index in memory, where -1 means nothing is
 * selected. Setting the index from code is silent, while choosing as the player tells listeners.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/choice_box.h"
#include "testing/call_log.h"

namespace testing {

// Draws nothing; the test chooses for the player.
class ScriptedChoiceBox : public platform::ChoiceBox {
  public:
    void setPrompt(std::string_view prompt) override {
        log.add("setPrompt", {std::string(prompt)});
        _prompt = prompt;
    }
    void setItems(std::vector<std::string> items) override {
        // Logged before the move below takes the strings away.
        log.add("setItems", items);
        _items = std::move(items);
        // An old index could point past the new list or at a different item.
        _selected = -1;
    }
    const std::vector<std::string>& items() const override { return _items; }
    int selectedIndex() const override { return _selected; }
    void setSelectedIndex(int index) override {
        log.add("setSelectedIndex", {std::to_string(index)});
        // An index out of range clears the selection: with three items 2 is kept, while 3 becomes
        // -1.
        _selected = index >= 0 && index < static_cast<int>(_items.size()) ? index : -1;
    }
    void setSize(double width, double height) override {
        log.add("setSize", {std::to_string(width), std::to_string(height)});
    }

    const std::string& prompt() const { return _prompt; }
    // As the player would: sets the index and dispatches CHANGE at once. False when out of range.
    bool choose(int index) {
        // A refused choice leaves the selection as it was, unlike setSelectedIndex. Choosing the
        // item already selected still dispatches.
        if (index < 0 || index >= static_cast<int>(_items.size())) return false;
        _selected = index;
        dispatchEvent(runtime::Event::CHANGE);
        return true;
    }
    CallLog log;

  private:
    std::string _prompt;
    std::vector<std::string> _items;
    int _selected = -1;
};

}  // namespace testing
