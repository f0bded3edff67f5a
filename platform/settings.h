#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AdSlot { Banner, Interstitial, Exit };

// Addresses, keys and ids of the outside services. Every key has a default of the right form that
// keeps traffic on this machine; later sources override earlier ones: defaults, the settings file,
// the environment (RUMBLETON_<KEY>, upper case), then --set key=value.
//
// Keys: config_server, push_server, more_games_page, store_link_form (holds "{id}"), app_id,
// analytics_key, ad_banner_phone, ad_banner_tablet, ad_interstitial_phone, ad_interstitial_tablet,
// ad_exit_phone, ad_exit_tablet, achievement_0 .. achievement_10, oauth_client_id, push_sender_id,
// reachability_probe, promoted_app_id.
class Settings {
  public:
    Settings();

    // The app's settings.
    static Settings& current();
    static std::vector<std::string_view> keys();

    // False, with a log line naming the key and source (never the value), when the key is unknown or
    // the value has the wrong form; the previous value stays.
    bool set(std::string_view key, std::string_view value, std::string_view source = "--set");
    // "key=value", as given after --set.
    bool applyArgument(std::string_view keyValue);
    // "key = value" lines, '#' starts a comment line. A missing file is not an error; anything but a
    // regular file of at most MAX_FILE_BYTES is refused unread, with a log line.
    static constexpr std::size_t MAX_FILE_BYTES = 1024 * 1024;
    bool loadFile(const std::filesystem::path& file);
    using GetEnv = std::function<const char*(const char* name)>;
    void applyEnvironment(const GetEnv& getenv);
    void applyEnvironment();

    // Takes --data-dir DIR, --settings FILE and --set key=value (also as --opt=value) out of args and
    // applies them in precedence order: the data folder first, then the settings file (FILE, else
    // settings.conf in the data folder), the environment, the --set values. Gives back the other
    // arguments in order. A bad argument is logged and skipped.
    std::vector<std::string> configure(std::span<const std::string> args);

    const std::string& get(std::string_view key) const;  // empty for an unknown key

    const std::string& configServer() const { return get("config_server"); }
    const std::string& pushServer() const { return get("push_server"); }
    const std::string& moreGamesPage() const { return get("more_games_page"); }
    const std::string& appId() const { return get("app_id"); }
    const std::string& analyticsKey() const { return get("analytics_key"); }
    const std::string& oauthClientId() const { return get("oauth_client_id"); }
    const std::string& pushSenderId() const { return get("push_sender_id"); }
    const std::string& reachabilityProbe() const { return get("reachability_probe"); }
    const std::string& promotedAppId() const { return get("promoted_app_id"); }
    const std::string& adUnit(AdSlot slot, bool isPhone) const;
    const std::string& achievementId(int index) const;  // 0 to 10; empty outside
    // The store page of an application: the link form with "{id}" replaced by the URL-encoded id.
    std::string storeLink(std::string_view applicationId) const;

  private:
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace platform
