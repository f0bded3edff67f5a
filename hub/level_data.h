#pragma once

#include <memory>
#include <string_view>

#include "platform/local_store.h"

namespace hub {

// The hub's save store "LevelData": first-run marker, first-visit panel, sound switch, the ten chapters'
// completion and the rate lock. Every change is flushed at once.
class LevelData {
  public:
    static constexpr std::string_view STORE_NAME = "LevelData";
    static constexpr int CHAPTERS = 10;
    // For chapter k + 1 of this version, the index of the same chapter in the earlier version's order.
    static constexpr int PREVINDEX[CHAPTERS] = {8, 4, 5, 2, 7, 3, 9, 1, 0, 6};
    // The chapter the rate lock holds (1-based).
    static constexpr int LOCKED_CHAPTER = 5;

    // Opens the store in the current scope's folder; call it in the app's own scope.
    LevelData();

    // Restores or creates the store, runs the one-time migration and flushes. Returns whether sound is on.
    // A completion list that is too short or holds non-Booleans is read as false where it is unreadable.
    bool restore();

    bool isFirstTime() const;
    void setFirstTime(bool firstTime);
    bool soundEnabled() const;
    void setSoundEnabled(bool enabled);
    // Chapter 1 to 10; false outside.
    bool levelCompleted(int chapter) const;
    // Marks chapter 1 to 10 completed; anything else is logged and ignored.
    void onLevelCompleted(int chapter);
    bool rated() const;
    // Saves `rated` as true; it never turns false again.
    void unlockChapter();

    bool flush();
    platform::LocalStore& store() { return *_store; }

  private:
    void setCompletedList(const bool (&completed)[CHAPTERS]);
    std::shared_ptr<platform::LocalStore> _store;
};

}  // namespace hub
