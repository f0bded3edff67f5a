/*
 * Base fixture that gives each test a reset clock, a started stage and a log sink that fills
 * logLines. Derived fixtures call its SetUp first and its TearDown last, because their own objects
 * use the stage and the clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"

// A fresh clock and a started stage for each test; debug lines are collected instead of printed.
class KitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::clock().reset();
        _previousSink = runtime::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
        stage = std::make_shared<runtime::Stage>();
        stage->start();
    }
    // The stage goes first, so lines logged while it is torn down still reach logLines. The sink
    // captures this fixture and must be replaced before the fixture dies.
    void TearDown() override {
        stage.reset();
        runtime::clock().reset();
        runtime::setLogSink(std::move(_previousSink));
    }
    static std::shared_ptr<runtime::Sprite> sprite(std::string_view name) {
        auto s = std::make_shared<runtime::Sprite>();
        s->setName(name);
        return s;
    }
    // Counts whole-line matches; logged() accepts a part of a line.
    int countLines(std::string_view line) const {
        return static_cast<int>(std::count(logLines.begin(), logLines.end(), line));
    }
    bool logged(std::string_view part) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    std::shared_ptr<runtime::Stage> stage;
    std::vector<std::string> logLines;

  private:
    runtime::LogSink _previousSink;
};
