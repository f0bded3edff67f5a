#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "games/registry/product_modules.h"
#include "hub/ads/qlo_ad_helper.h"
#include "hub/assets/achievement/achievement_manager.h"
#include "hub/package_class.h"
#include "hub/push/android_pns_helper.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "runtime/audio/mixer.h"
#include "runtime/core/clock.h"
#include "runtime/display/stage.h"
#include "runtime/events/input_events.h"
#include "runtime/text/text_field.h"
#include "testing/scripted_services.h"
#include "tests/platform/platform_test_support.h"

namespace hub_test {

// An app folder of its own: the shipped hub art and language files, plus whatever module libraries a test
// writes into assets/.
class AppFolder : public platform_test::TempDir {
  public:
    AppFolder() : _previous(platform::Files::root()) {
        const std::filesystem::path source = RUMBLETON_SOURCE_DIR;
        std::filesystem::create_directories(path() / "assets");
        std::filesystem::create_directory_symlink(source / "localization", path() / "localization");
        std::filesystem::create_symlink(source / "assets" / "hub.rlib", path() / "assets" / "hub.rlib");
        platform::Files::setRoot(path());
    }
    ~AppFolder() { platform::Files::setRoot(_previous); }

  private:
    std::filesystem::path _previous;
};

// A chapter module that loads and shows nothing, so a tile opens the game frame without a real chapter.
class BlankModule : public runtime::MovieClip, public games::GameModule {
  public:
    void setPackageClass(games::PackageHost*) override {}
    void unlockAchievement(std::string_view) override {}
};

// A stage with the hub on it, on the virtual clock, with service doubles and fresh stores.
class HubFixture : public ::testing::Test {
  protected:
    HubFixture() {
        // Every chapter opens a blank module unless a test puts its own in place (or takes them away).
        for (const auto& row : games::productModules().rows()) {
            modules.setFactory(row.title, [](runtime::Library&) { return std::make_shared<BlankModule>(); });
            app.write("assets/" + row.title + ".rlib", R"({"symbols": {}})");
        }
        resetSingletons();
        stage = std::make_shared<runtime::Stage>();
        stage->start();
    }
    ~HubFixture() override {
        stage->stop();
        stage->removeChildren();
        hub.reset();
        platform::Files::cancelAll();
        resetSingletons();
    }
    // Between boots in one test: a fresh clock, fresh helpers, the same stores.
    void resetSingletons() {
        runtime::clock().reset();
        if (stage) {
            stage->stop();
            stage->start();
        }
        hub::AchievementManager::resetForTests();
        hub::QLOAdHelper::resetInstance();
        hub::AndroidPNSHelper::resetForTests();
        runtime::mixer().setVolume(1);
    }

    hub::PackageClass& boot() { return boot(doubles.services()); }
    hub::PackageClass& boot(const platform::Services& services) {
        hub = hub::PackageClass::create(services, modules);
        stage->addChild(hub);
        runtime::clock().runDue();
        return *hub;
    }
    // Boots and goes on to the carousel, online unless told otherwise.
    hub::PackageClass& bootToCarousel(bool online = true) {
        boot();
        setOnline(online);
        advance(hub::PackageClass::INTRO_DELAY_MS);
        EXPECT_TRUE(tap("tap_click"));
        return *hub;
    }

    void advance(double ms) { runtime::clock().advance(ms); }
    void setOnline(bool online) { doubles.network->setOnline(online); }
    // True when the default was prevented.
    bool back() { return !doubles.application->fireKeyDown(runtime::Keyboard::BACK); }

    runtime::DisplayObject* find(std::string_view path) const {
        return hub ? hub->findByPath(path) : nullptr;
    }
    std::string text(std::string_view path) const {
        auto* field = dynamic_cast<runtime::TextField*>(find(path));
        return field ? field->text() : "<no text field " + std::string(path) + ">";
    }
    // Press and release at the object's centre, then run what is due (unless told not to); false when it is
    // missing or something else takes the touch.
    bool tap(std::string_view path, bool runDue = true) {
        auto* object = find(path);
        if (!object || !object->stage()) return false;
        runtime::Rect b = object->getBounds(nullptr);
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        runtime::DisplayObject* hit = stage->hitTarget(x, y);
        auto* container = dynamic_cast<runtime::DisplayObjectContainer*>(object);
        if (hit != object && !(container && container->contains(hit))) return false;
        stage->press(x, y);
        stage->release(x, y);
        if (runDue) runtime::clock().runDue();
        return true;
    }
    std::string label() const { return hub ? hub->currentLabel() : ""; }
    // Whether the advert slot is on the screen.
    bool adShown(platform::AdSlot slot) const {
        auto id = doubles.ads->slotOf(platform::Settings::current().adUnit(slot, hub::PackageClass::isPhone));
        const auto* s = doubles.ads->slot(id);
        return s && s->onScreen;
    }
    bool analyticsHas(std::string_view name) const {
        for (const auto& n : doubles.analytics->eventNames())
            if (n == name) return true;
        return false;
    }

    platform_test::LogCapture log;
    AppFolder app;
    platform_test::TempDataDir data;
    testing::ScriptedServices doubles;
    games::ModuleRegistry modules = games::productModules().withoutModules();
    std::shared_ptr<runtime::Stage> stage;
    std::shared_ptr<hub::PackageClass> hub;
};

}  // namespace hub_test
