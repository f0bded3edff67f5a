#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "hub/ads/qlo_ad_helper.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "runtime/core/clock.h"
#include "runtime/render/png_file.h"
#include "testing/scripted_services.h"
#include "testing/test_server.h"

namespace hub_test {

// A 2 x 1 PNG.
inline const std::string TINY_PNG(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06"
    "\x00"
    "\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x08\x1b\x00\x10"
    "\x79"
    "\x03\x7e\x7d\x63\xce\xd7\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    72);

// Real network time passes here only; the clock runs what is due, so chained requests (the reply, then its
// pictures) all land.
// A PNG of that size in one colour, as a server would send it.
inline std::string pngOfSize(int width, int height) {
    runtime::BitmapData image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height, 0xff3366ccu);
    auto file =
        std::filesystem::temp_directory_path() / ("rumbleton-png-" + std::to_string(getpid()) + ".png");
    if (!runtime::writePng(image, file.string())) return {};
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

// A tiny file whose header claims a picture of that size: its decoding would take long.
inline std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    std::string bytes = TINY_PNG;
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return bytes;
}

inline void settleRequests() {
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(platform::Http::waitIdle(10000));
        runtime::clock().runDue();
        if (platform::Http::inFlight() == 0) return;
    }
    FAIL() << "requests kept coming";
}

// A fresh helper, fresh service doubles and a fresh clock for each test (and for each case of a table,
// through fresh()), with the configuration server on 127.0.0.1.
class AdHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        fresh();
    }
    void TearDown() override {
        server.releaseHeld();
        drop();
    }

    void fresh() {
        drop();
        doubles = std::make_unique<::testing::ScriptedServices>();
        helper = hub::QLOAdHelper::getInstance();
    }
    void drop() {
        helper.reset();
        hub::QLOAdHelper::resetInstance();
        platform::Http::cancelAll();
        runtime::clock().reset();
    }

    void start(bool online, int appWidth = 1280, bool isPhone = true) {
        startAt(hub::QLOAdHelper::configRequestUrl(server.url()), online, appWidth, isPhone);
    }
    void startAt(const std::string& freqURL, bool online, int appWidth = 1280, bool isPhone = true) {
        _isPhone = isPhone;
        helper->initAdHelper(doubles->services(), online, freqURL, appWidth, 720, isPhone);
    }

    void settle() { settleRequests(); }

    // Serves `{"result": <result>}`.
    void serveResult(const std::string& result) { server.setInitReply(R"({"result":)" + result + "}"); }
    // A promotion entry whose picture is served at /img/<image>.
    std::string promo(std::string_view campaign, std::string_view image, std::string_view click = "a") {
        server.setImage("/img/" + std::string(image), TINY_PNG);
        return R"({"campaign":")" + std::string(campaign) + R"(","image_url":")" +
               server.url("/img/" + std::string(image)) + R"(","click_url":"https://example.com/)" +
               std::string(click) + R"("})";
    }
    // Asks the server again, as the next change to online does.
    void requestAgain() {
        helper->onConnectionChange(false);
        helper->onConnectionChange(true);
    }
    std::size_t imageRequests(std::string_view image) const {
        return server.requests("/img/" + std::string(image)).size();
    }

    platform::AdId slot(platform::AdSlot which) const {
        return doubles->ads->slotOf(platform::Settings::current().adUnit(which, _isPhone));
    }
    std::size_t calls(std::string_view name, platform::AdId ad) const {
        std::size_t n = 0;
        for (const auto& c : doubles->ads->log.calls())
            n += c.name == name && !c.args.empty() && c.args[0] == std::to_string(ad);
        return n;
    }

    ::testing::TestServer server;
    std::unique_ptr<::testing::ScriptedServices> doubles;
    std::shared_ptr<hub::QLOAdHelper> helper;

  private:
    bool _isPhone = true;
};

}  // namespace hub_test
