/*
 * Gives each runtime test a fresh start and turns unexpected error logs into failures. SetUp
 * resets the clock and tweens, redirects logging into the fixture and starts a stage; TearDown
 * undoes this and then checks the collected errors. A test that provokes an error must list a part
 * of its text beforehand.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/tween.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"

// A fresh clock and a started stage for each test; debug lines are collected instead of printed.
class RuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runtime::clock().reset();
        runtime::Tween::clearAll();
        // The sink captures this fixture, so the previous one is kept and must be put back before
        // the fixture is destroyed.
        _previousSink = runtime::setLogSink([this](runtime::LogLevel level, std::string_view line) {
            logLines.emplace_back(line);
            if (level == runtime::LogLevel::Error) errorLines.emplace_back(line);
        });
        stage = std::make_shared<runtime::Stage>();
        stage->start();
    }
    void TearDown() override {
        // Released while the sink is still installed, so errors logged during destruction are
        // checked too.
        stage.reset();
        runtime::Tween::clearAll();
        runtime::clock().reset();
        runtime::setLogSink(std::move(_previousSink));
        for (auto& line : errorLines) {
            bool allowed = false;
            // One matching substring is enough to accept a line.
            for (auto& part : allowedErrors) allowed = allowed || line.find(part) != std::string::npos;
            if (!allowed) ADD_FAILURE() << "unexpected error line: " << line;
        }
    }
    static std::shared_ptr<runtime::Sprite> sprite(std::string_view name) {
        auto s = std::make_shared<runtime::Sprite>();
        s->setName(name);
        return s;
    }
    static std::shared_ptr<runtime::Sprite> box(std::string_view name, double x, double y, double w,
                                                double h) {
        auto s = sprite(name);
        s->graphics().beginFill(0xff0000);
        s->graphics().drawRect(0, 0, w, h);
        s->setX(x);
        s->setY(y);
        return s;
    }

    std::shared_ptr<runtime::Stage> stage;
    std::vector<std::string> logLines;
    // Error lines, and the parts of those a test expects.
    std::vector<std::string> errorLines;
    std::vector<std::string> allowedErrors;

  private:
    runtime::LogSink _previousSink;
};
