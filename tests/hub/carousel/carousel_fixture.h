#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/ads/qlo_ad_helper.h"
#include "hub/carousel/carousel.h"
#include "hub/carousel/carousel_host.h"
#include "hub/level_data.h"
#include "runtime/audio/mixer.h"
#include "runtime/core/clock.h"
#include "runtime/display/stage.h"
#include "runtime/library/library.h"
#include "runtime/timeline/movie_clip.h"
#include "tests/platform/platform_test_support.h"

namespace hub_test {

// A hub frame of its own: frame 1 holds nothing, frame 2 the carousel clip and a feedback button, so that
// every entry makes a fresh carousel clip by a timeline jump, as the hub does. It records what the
// carousel asks of it.
class CarouselFrame : public runtime::MovieClip, public hub::CarouselHost {
  public:
    CarouselFrame() : carousel(std::make_shared<hub::Carousel>(*this)) {}

    void addButtonEvents() override {
        ++setUps;
        carousel->addButtonEvents(*this);
    }
    void loadGame(int chapter) override { loaded.push_back(chapter); }
    bool isRatePopupOpen() const override { return ratePopupOpen; }
    bool isFeedbackFormOpen() const override { return feedbackFormOpen; }
    void openFeedbackForm() override { ++feedbackOpens; }
    hub::LevelData& levelData() override { return data; }
    bool isOnline() const override { return online; }
    void showNetworkAlert() override { ++alerts; }
    void openLink(std::string_view url) override { links.emplace_back(url); }
    void logEvent(std::string_view name, const platform::AnalyticsParams& params) override {
        events.emplace_back(name);
        for (const auto& [key, value] : params) events.back() += " " + key + "=" + value;
    }

    hub::LevelData data;
    std::shared_ptr<hub::Carousel> carousel;
    int setUps = 0;
    std::vector<int> loaded;
    bool ratePopupOpen = false;
    bool feedbackFormOpen = false;
    int feedbackOpens = 0;
    bool online = true;
    int alerts = 0;
    std::vector<std::string> links;
    std::vector<std::string> events;
};

// Ten 100 x 100 tiles, 120 apart from x 20, then the "ALSO PLAY" panel at 5220 and its three holders.
inline constexpr std::string_view CAROUSEL_ART = R"({
  "symbols": {
    "Box": [{"rect": [0, 0, 100, 100], "fill": "#336699"}],
    "Tile": {"frames": 10, "stops": [1], "layers": [
      [{"frame": 1, "place": {"use": "Box"}}],
      [{"frame": 1, "place": {"use": "Box", "name": "heart_mc", "scale": 0.2}}],
      [{"frame": 1, "place": {"use": "Box", "name": "lockMc", "scale": 0.3}}]]},
    "Container": {"frames": 1, "layers": []},
    "Holder": {"labels": {"ap_0": 1, "ap_1": 2, "ap_2": 3}, "stops": [1, 2, 3], "layers": [
      [{"frame": 1, "place": {"use": "Box"}}],
      [{"frame": 1, "place": {"use": "Box", "name": "mc"}},
       {"frame": 2, "place": {"use": "Box", "name": "mc", "alpha": 0.5}},
       {"frame": 3, "place": {"use": "Box", "name": "mc", "alpha": 0.7}}],
      [{"frame": 1, "place": {"use": "Container", "name": "tHold"}}]]},
    "Strip": [
      {"use": "Tile", "name": "game_1", "x": 20}, {"use": "Tile", "name": "game_2", "x": 140},
      {"use": "Tile", "name": "game_3", "x": 260}, {"use": "Tile", "name": "game_4", "x": 380},
      {"use": "Tile", "name": "game_5", "x": 500}, {"use": "Tile", "name": "game_6", "x": 620},
      {"use": "Tile", "name": "game_7", "x": 740}, {"use": "Tile", "name": "game_8", "x": 860},
      {"use": "Tile", "name": "game_9", "x": 980}, {"use": "Tile", "name": "game_10", "x": 1100},
      {"use": "Box", "name": "also_mc", "x": 5220},
      {"use": "Holder", "name": "holder_0", "x": 5260}, {"use": "Holder", "name": "holder_1", "x": 5400},
      {"use": "Holder", "name": "holder_2", "x": 5540}],
    "LevelSelect_2": {"stops": [1], "layers": [
      [{"frame": 1, "place": {"use": "Box", "name": "chapter_mc", "x": 200, "y": 70}}],
      [{"frame": 1, "place": {"use": "Strip", "name": "firstScreen", "x": 8, "y": 210}}]]},
    "Frame": {"frames": 2, "stops": [1, 2], "layers": [
      [{"frame": 1}, {"frame": 2, "place": [{"use": "LevelSelect_2", "name": "levelSelect"},
                                           {"use": "Box", "name": "feedback_btn", "x": 1100, "y": 620}]}]]}
  }
})";

// A stage on the virtual clock with the carousel frame on it and a fresh "LevelData" store.
class CarouselTest : public ::testing::Test {
  protected:
    CarouselTest() {
        runtime::clock().reset();
        hub::QLOAdHelper::resetInstance();
        library.emplace(*runtime::Library::fromBytes(CAROUSEL_ART, "carousel_test.rlib"));
        hub::Carousel::bindClasses(library->classes());
        library->classes().bind("Frame", [] { return std::make_shared<CarouselFrame>(); });
        stage = std::make_shared<runtime::Stage>();
        stage->start();
    }
    ~CarouselTest() override {
        stage->stop();
        stage->removeChildren();
        frame.reset();
        hub::QLOAdHelper::resetInstance();
        runtime::clock().reset();
        runtime::mixer().setVolume(1);
    }

    // Puts the frame on the stage (once) and enters the carousel.
    CarouselFrame& enter() {
        if (!frame) {
            frame = library->create<CarouselFrame>("Frame");
            stage->addChild(frame);
        }
        frame->gotoAndStop(2);
        return *frame;
    }
    void leave() { frame->gotoAndStop(1); }

    runtime::DisplayObject* find(std::string_view path) const { return frame->findByPath(path); }
    double stripX() const { return find("levelSelect.firstScreen")->x(); }
    double titleX() const { return find("levelSelect.chapter_mc")->x(); }
    void setStripX(double x) { find("levelSelect.firstScreen")->setX(x); }

    // One frame at the carousel's 60 per second.
    void tick() { runtime::clock().advance(1000.0 / 60); }
    // The strip's move in each of the next n frames.
    std::vector<double> moves(int n) {
        std::vector<double> out;
        for (int i = 0; i < n; ++i) {
            const double before = stripX();
            tick();
            out.push_back(stripX() - before);
        }
        return out;
    }
    // Finger down at x, one move per frame by each step, then up.
    void swipe(double x, std::initializer_list<double> steps, double y = 400) {
        stage->press(x, y);
        for (double step : steps) {
            x += step;
            stage->move(x, y);
            tick();
        }
        stage->release(x, y);
    }

    platform_test::TempDataDir data;
    std::optional<runtime::Library> library;
    std::shared_ptr<runtime::Stage> stage;
    std::shared_ptr<CarouselFrame> frame;
};

}  // namespace hub_test
