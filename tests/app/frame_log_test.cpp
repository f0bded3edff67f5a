#include "app/frame_log.h"

#include <gtest/gtest.h>

namespace {

// The setting is read from the environment, so anything may be in it: what is not a number of ms turns
// the log off rather than logging every frame or none by accident.
TEST(FrameLogTest, TheThresholdIsANumberOfMsOrTheLogStaysOff) {
    const struct {
        const char* value;
        double ms;
    } cases[] = {
        {"", 0},      {"0", 0},   {"20", 20},  {"12.5", 12.5}, {"abc", -1},
        {"20ms", -1}, {"-5", -1}, {"nan", -1}, {"inf", -1},    {"1e99", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(app::FrameLog::thresholdOf(c.value), c.ms) << '"' << c.value << '"';
}

}  // namespace
