#include "app/letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(LetterboxTest, FitsTheStageWholeAndCentred) {
    struct Case {
        double windowW, windowH;
        app::Letterbox expected;
    };
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {1600, 1000, {0, 50, 1600, 900}},  // bars above and below
        {700, 1000, {0, 303.125, 700, 393.75}},
        {2560, 720, {640, 0, 1280, 720}},  // bars left and right
        {0, 0, {0, 0, 0, 0}},              // a minimised window
    };
    for (const auto& c : cases) {
        app::Letterbox b = app::Letterbox::fit(c.windowW, c.windowH);
        EXPECT_DOUBLE_EQ(b.x, c.expected.x) << c.windowW << "x" << c.windowH;
        EXPECT_DOUBLE_EQ(b.y, c.expected.y) << c.windowW << "x" << c.windowH;
        EXPECT_DOUBLE_EQ(b.width, c.expected.width) << c.windowW << "x" << c.windowH;
        EXPECT_DOUBLE_EQ(b.height, c.expected.height) << c.windowW << "x" << c.windowH;
    }
}

TEST(LetterboxTest, MapsWindowPointsToStagePoints) {
    app::Letterbox b = app::Letterbox::fit(1600, 1000);  // stage at y 50..950, scale 1.25
    double x = -1, y = -1;
    EXPECT_TRUE(b.toStage(800, 500, x, y));
    EXPECT_DOUBLE_EQ(x, 640);
    EXPECT_DOUBLE_EQ(y, 360);
    EXPECT_TRUE(b.toStage(0, 50, x, y));
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    // On a bar: not on the stage, and clamped to its edge for a release that must still arrive.
    EXPECT_FALSE(b.toStage(1700, 20, x, y));
    EXPECT_DOUBLE_EQ(x, 1279);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_FALSE(app::Letterbox::fit(0, 0).toStage(0, 0, x, y));
}

}  // namespace
