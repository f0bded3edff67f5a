#pragma once

#include <gtest/gtest.h>

#include "games/trobble/prank_tables.h"
#include "hub/language_file.h"
#include "kit/utils/sound_manager.h"
#include "placeholder_library.h"
#include "tests/games/common/prank_module_test.h"

using flow_test::readSourceFile;

// The module as the hub runs it, through the module kit, on the placeholder library unless told otherwise.
class TrobbleTest : public flow_test::PrankModuleTest {
  protected:
    TrobbleTest() : PrankModuleTest("Trobble") {}

    // With shippedArt, on assets/Trobble.rlib instead of the placeholder library.
    void load(bool withHost = true, bool shippedArt = false) {
        loadWith(shippedArt ? std::string() : placeholder::libraryText(), withHost);
    }
    std::span<const common::PrankRow> rows() const override {
        return trobble::pranksOf(static_cast<int>(main->vars().LEVEL));
    }
};
