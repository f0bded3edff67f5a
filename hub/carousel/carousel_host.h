#pragma once

#include <string_view>

#include "platform/analytics.h"

namespace hub {

class LevelData;

// What the chapter carousel needs from the hub frame that holds it. The hub's document class implements
// it; tests implement it with a small stand-in.
class CarouselHost {
  public:
    virtual ~CarouselHost() = default;

    // Called by every new carousel clip from its first frame.
    virtual void addButtonEvents() = 0;
    // A counted tap on chapter tile 1 to 10; the host applies the rate lock.
    virtual void loadGame(int chapter) = 0;
    virtual bool isRatePopupOpen() const = 0;
    virtual bool isFeedbackFormOpen() const = 0;
    virtual void openFeedbackForm() = 0;
    virtual LevelData& levelData() = 0;

    virtual bool isOnline() const = 0;
    virtual void showNetworkAlert() = 0;
    virtual void openLink(std::string_view url) = 0;
    virtual void logEvent(std::string_view name, const platform::AnalyticsParams& params = {}) = 0;
};

}  // namespace hub
