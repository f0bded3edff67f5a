#include "hub/hub_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/library/library.h"
#include "tests/platform/platform_test_support.h"

namespace {

TEST(HubArtTest, HubLibraryMeetsTheTable) {
    const auto& table = hub::hubArt();
    const std::filesystem::path file = std::filesystem::path(RUMBLETON_SOURCE_DIR) / "assets" / table.file;
    auto lib = runtime::Library::fromBytes(platform_test::TempDir::readFile(file), table.file);
    ASSERT_TRUE(lib) << file;
    for (auto& problem : runtime::checkArt(*lib, table.requirements)) ADD_FAILURE() << problem;
}

}  // namespace
