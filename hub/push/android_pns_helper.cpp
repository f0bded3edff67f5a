#include "hub/push/android_pns_helper.h"

#include <optional>

#include "platform/http.h"
#include "platform/links.h"
#include "platform/settings.h"
#include "platform/url_encode.h"
#include "runtime/core/log.h"

namespace hub {
namespace {

std::shared_ptr<AndroidPNSHelper>& instance() {
    static std::shared_ptr<AndroidPNSHelper> helper;
    return helper;
}

// A badge arrives as text or, from some senders, as a number; the store keeps it as text.
std::optional<std::string> badgeText(const platform::Value& badge) {
    if (badge.isString()) return badge.asString();
    if (badge.isNumber()) return badge.serialize();
    return std::nullopt;
}

std::string withoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::string registrationQuery(std::string_view token, std::string_view oldToken, std::string_view appID,
                              std::string_view appVersion, std::string_view environment) {
    // Every value is encoded: a token holding '&' or '=' must not add parameters of its own.
    std::string query = "?";
    query += "&registration_id=" + platform::urlEncode(token);
    if (!oldToken.empty()) query += "&old_registration_id=" + platform::urlEncode(oldToken);
    query += "&app_id=" + platform::urlEncode(appID);
    query += "&app_version=" + platform::urlEncode(appVersion);
    query += "&apns_env=" + platform::urlEncode(environment);
    return query;
}

}  // namespace

std::shared_ptr<AndroidPNSHelper> AndroidPNSHelper::getInstance() {
    auto& helper = instance();
    if (!helper) helper = std::make_shared<AndroidPNSHelper>(Token{});
    return helper;
}

void AndroidPNSHelper::resetForTests() {
    instance().reset();
}

AndroidPNSHelper::AndroidPNSHelper(Token) : _gcmSO(platform::LocalStore::getLocal(STORE_NAME)) {}

void AndroidPNSHelper::initPNS(std::string_view appID, std::string_view appVersion,
                               std::string_view environment, const platform::Services& services) {
    _applicationID = appID;
    _applicationVersion = appVersion;
    _applicationEnvironment = environment;
    _links = services.links;
    if (services.application)
        services.application->addEventListener(platform::InvokeEvent::INVOKE,
                                               runtime::listen(this, &AndroidPNSHelper::onInvoke));
    if (!services.push) {
        runtime::log("push: initPNS: no push service; the device is not registered");
        return;
    }
    services.push->addEventListener(platform::PushEvent::OPENED,
                                    runtime::listen(this, &AndroidPNSHelper::onOpened));
    services.push->addEventListener(platform::PushEvent::TOKEN,
                                    runtime::listen(this, &AndroidPNSHelper::onToken));
    services.push->registerForNotifications(platform::Settings::current().pushSenderId());
}

void AndroidPNSHelper::onToken(platform::PushEvent& event) {
    if (event.token.empty()) {
        runtime::log("push: push service: token event: empty token; nothing reported");
        return;
    }
    const platform::Value& stored = _gcmSO->data()["regId"];
    if (stored.isString()) {
        _lastregId = stored.asString();
        if (event.token != _lastregId) registerDevice(event.token);
    } else {
        registerDevice(event.token);
    }
}

void AndroidPNSHelper::registerDevice(const std::string& token) {
    // Stored before sending: a failed report is not repeated until the service hands out another token.
    _gcmSO->data()["regId"] = token;
    _gcmSO->flush();
    std::string url = withoutTrailingSlash(platform::Settings::current().pushServer());
    url += REGISTRATION_PATH;
    url += registrationQuery(token, _lastregId, _applicationID, _applicationVersion, _applicationEnvironment);
    // Reply, status and failure are of no use here; Http logs a failure itself.
    platform::Http::get(
        url, [](const platform::HttpResponse&) {}, [](const platform::HttpError&) {});
}

void AndroidPNSHelper::onOpened(platform::PushEvent& event) {
    if (const platform::Value* badge = event.data.find("badge")) storeBadge(*badge, "notification data");
}

void AndroidPNSHelper::onInvoke(platform::InvokeEvent& event) {
    if (event.reason != INVOKE_REASON) return;
    if (event.arguments.empty()) {
        runtime::log("push: invoke \"openUrl\": arguments: none; ignored");
        return;
    }
    platform::Value::ParseError error;
    std::optional<platform::Value> payload = platform::Value::parse(event.arguments.front(), &error);
    if (!payload) {
        runtime::log("push: invoke \"openUrl\": first argument: not JSON (byte " +
                     std::to_string(error.byte) + "); ignored");
        return;
    }
    if (!payload->isObject()) {
        runtime::log("push: invoke \"openUrl\": first argument: JSON but not an object; ignored");
        return;
    }
    const platform::Value& badge = (*payload)["badge"];
    if (!badge.isNull() && badge != platform::Value("")) storeBadge(badge, "invoke \"openUrl\"");

    const platform::Value& link = (*payload)["open_url"];
    if (link.isNull() || link == platform::Value("")) return;
    if (!link.isString() || !platform::isOpenableLink(link.asString())) {
        runtime::log("push: invoke \"openUrl\": open_url: not an http or https address; not opened");
        return;
    }
    if (!_links) {
        runtime::log("push: invoke \"openUrl\": open_url: no link opener; not opened");
        return;
    }
    _links->open(link.asString());
}

void AndroidPNSHelper::storeBadge(const platform::Value& badge, std::string_view where) {
    std::optional<std::string> text = badgeText(badge);
    if (!text) {
        runtime::log("push: " + std::string(where) + ": badge: neither text nor a number; not stored");
        return;
    }
    _gcmSO->data()["badgeNumber"] = *text;
    _gcmSO->flush();
}

}  // namespace hub
