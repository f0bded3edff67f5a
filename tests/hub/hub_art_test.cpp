/*
 * Checks the shipped hub art against what the code expects of it. One test compares the library
 * with the table of requirements, and the other measures the home popup against the desktop leave
 * alert on a real stage.
 */
#include "hub/hub_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/desktop/desktop_native_alert.h"
#include "runtime/core/clock.h"
#include "runtime/display/stage.h"
#include "runtime/library/library.h"
#include "tests/platform/platform_test_support.h"

namespace {

TEST(HubArtTest, HubLibraryMeetsTheTable) {
    const auto& table = hub::hubArt();
    const std::filesystem::path file = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets" / table.file;
    auto lib = runtime::Library::fromBytes(platform_test::TempDir::readFile(file), table.file);
    ASSERT_TRUE(lib) << file;
    // Each problem becomes a failure of its own, so one run reports them all.
    for (auto& problem : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << problem;
}

// The home popup is shown behind the leave alert; its icon once reached under the alert's top edge.
TEST(HubArtTest, TheHomePopupsIconStandsClearOfTheLeaveAlert) {
    const auto& table = hub::hubArt();
    const std::filesystem::path file = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets" / table.file;
    auto lib = runtime::Library::fromBytes(platform_test::TempDir::readFile(file), table.file);
    ASSERT_TRUE(lib);
    auto stage = std::make_shared<runtime::Stage>();
    auto popup = lib->create("home_screen");
    // With a single child the loop below would have nothing to compare and the test would pass
    // without checking anything.
    ASSERT_TRUE(popup && popup->numChildren() > 1);
    stage->addChild(popup);
    // Added after the popup, so the alert is drawn above it.
    auto overlay = std::make_shared<runtime::Sprite>();
    stage->addChild(overlay);
    auto alert = std::make_shared<platform::DesktopNativeAlert>(overlay);
    alert->show("", "Want to prank someone else?", {{"Yes", nullptr}, {"No", nullptr}});
    auto* panel = overlay->findByPath("nativeAlert.panel");
    ASSERT_NE(panel, nullptr);
    const double alertTop = panel->getBounds(nullptr).y;
    // y grows downward, so a part is clear when its bottom edge is strictly less than the panel's
    // top; touching it already fails.
    for (int i = 1; i < popup->numChildren(); ++i)  // the first child is the dimming over the whole stage
        EXPECT_LT(popup->getChildAt(i)->getBounds(nullptr).bottom(), alertTop) << "part " << i;
    stage->removeChildren();
    // The clock is shared by the tests in this process, so nothing scheduled here may remain for
    // the next one.
    runtime::clock().reset();
}

}  // namespace
