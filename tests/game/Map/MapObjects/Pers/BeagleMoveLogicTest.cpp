// The beagle's walk: it stays less often than other walkers and runs, with
// the running animations, from a speed of 60 up; directions 1 and 4 face away.

#include "Map/MapObjects/Pers/BeagleMoveLogic.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BeagleMoveLogicTest, PicksRunningOrWalkingAnimationsBySpeedAndDirection)
{
    BeagleMoveLogic logic(10.0f, 120.0f);
    EXPECT_FLOAT_EQ(logic.StayProbability, 0.3f);
    EXPECT_EQ(logic.StayAnim(), "idle1");
    struct Case {
        float speed;
        int direction;
        std::string anim;
    };
    const Case cases[]{
        {10.0f, 2, "walk"},
        {59.9f, 4, "walk_back"},
        {60.0f, 3, "run"},
        {60.0f, 1, "run_back"},
        {120.0f, 4, "run_back"},
        {120.0f, -1, "run"},
    };
    for (const Case& test : cases) {
        logic.Speed = test.speed;
        logic.CurrentDirection = test.direction;
        EXPECT_EQ(logic.GetWalkAnim(), test.anim) << test.speed << " " << test.direction;
        EXPECT_EQ(logic.IsRun(), test.speed >= 60.0f);
    }
}

} // namespace
