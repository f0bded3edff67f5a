#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/games_service.h"
#include "platform/local_store.h"
#include "runtime/display/sprite.h"

namespace platform {

// A local games service: sign-in always succeeds, unlocked ids are kept in the store "gamesService" of
// the folder, and the view lists them in the overlay layer until its close button is tapped.
class DesktopGamesService : public GamesService {
  public:
    static std::shared_ptr<DesktopGamesService> create(std::shared_ptr<runtime::Sprite> overlay,
                                                       const std::filesystem::path& folder);
    ~DesktopGamesService() override;

    bool isAvailable() const override { return true; }
    void init(std::string_view clientId, bool sandbox) override;
    void signIn() override;
    void signOut() override { _signedIn = false; }
    bool isSignedIn() const override { return _signedIn; }
    void unlockAchievement(std::string_view id) override;
    void showAchievements() override;

    std::vector<std::string> earned() const;
    bool isViewOpen() const { return _view != nullptr; }
    void closeView();

    DesktopGamesService(std::shared_ptr<runtime::Sprite> overlay, std::shared_ptr<LocalStore> store);

  private:
    void post(const char* type);

    std::shared_ptr<runtime::Sprite> _overlay;
    std::shared_ptr<LocalStore> _store;
    std::shared_ptr<runtime::Sprite> _view;  // "achievementsView" in the overlay
    bool _initialised = false;
    bool _signedIn = false;
};

}  // namespace platform
