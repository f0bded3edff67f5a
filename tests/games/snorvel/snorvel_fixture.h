#pragma once

#include <gtest/gtest.h>

#include "games/snorvel/prank_tables.h"
#include "hub/language_file.h"
#include "kit/utils/sound_manager.h"
#include "snorvel_placeholder.h"
#include "tests/games/common/prank_module_test.h"

// The module as the hub runs it, through the module kit, on the placeholder library.
class SnorvelTest : public flow_test::PrankModuleTest {
  protected:
    SnorvelTest() : PrankModuleTest("Snorvel") {}

    void load(bool withHost = true) { loadWith(snorvel_placeholder::libraryText(), withHost); }
    std::span<const common::PrankRow> rows() const override {
        return snorvel::pranksOf(static_cast<int>(main->vars().LEVEL));
    }
};
