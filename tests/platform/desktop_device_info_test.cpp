/*
 * Checks that maker and model come from the DMI files, then from os-release and at last from a
 * fixed word. Each case has its own temporary directory, and the model arrives in an event on the
 * clock.
 */
#include "platform/desktop/desktop_device_info.h"

#include <gtest/gtest.h>

#include "platform_test_support.h"
#include "runtime/core/clock.h"

namespace {

// The model goes into feedback posts; firmware placeholders, control bytes or a missing table must not.
TEST(DesktopDeviceInfoTest, ReadsTheMachineAndFallsBack) {
    // In the first case the control byte, space and newline are stripped from the product, leaving
    // 20XW. In the second the filler texts count as no answer, so NAME gives the maker and
    // PRETTY_NAME the model.
    const struct {
        const char* name;
        std::string vendor, product, osRelease;
        std::string maker, model;
    } cases[] = {
        {"firmware", "LENOVO\n", "20XW\x01 \n", "NAME=\"Debian GNU/Linux\"\n", "LENOVO", "20XW"},
        {"placeholders", "To Be Filled By O.E.M.\n", "Default string\n",
         "NAME=Fedora\nPRETTY_NAME=\"Fedora Linux 40\"\n", "Fedora", "Fedora Linux 40"},
        {"nothing", "", "", "", "Desktop", "Desktop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runtime::clock().reset();
        platform_test::TempDir dir;
        if (!c.vendor.empty()) dir.write("dmi/sys_vendor", c.vendor);
        if (!c.product.empty()) dir.write("dmi/product_name", c.product);
        if (!c.osRelease.empty()) dir.write("os-release", c.osRelease);
        auto info = std::make_shared<platform::DesktopDeviceInfo>(platform::DesktopDeviceInfoDef{
            .dmiDir = dir.path() / "dmi", .osRelease = dir.path() / "os-release"});
        EXPECT_EQ(info->manufacturer(), c.maker);
        std::string model = "unset";
        info->addEventListener(platform::DeviceInfoEvent::PROPERTIES,
                               runtime::Listener([&](runtime::Event& e) {
                                   model = static_cast<platform::DeviceInfoEvent&>(e).productModel;
                               }));
        info->requestProperties(false);
        // Still unset, because the listener must not run inside requestProperties; runDue delivers
        // the event.
        EXPECT_EQ(model, "unset");
        runtime::clock().runDue();
        EXPECT_EQ(model, c.model);
    }
    runtime::clock().reset();
}

}  // namespace
