// The where-to-get bubbles of a story locker's needed items against the
// development server: each shows where its item comes from and a go-to
// button, whose tap rides home from the story island and shows the source:
// the field for wheat, and for rail sleepers, which only the train brings,
// the railway station with the train's search tutorial over it.

#include "integration/FarmScriptRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string TO_THE_LOCKER = "wait-loaded\nwait 1\ntap-ui btnMap\nwait 1.5\ntap-ui story_chapter_1/buttons/pin_1\nwait 6\n"
                                  "tap-cell 6 4\nwait-ui LockerScreen\nwait 1\n";

TEST(ItemWhereCanGetScriptTest, ALockersTrainItemLeadsHomeToTheStationAndItsSearchTutorial)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("story-locker-train",
        TO_THE_LOCKER + "tap-ui LockerItems/slot1/element/findButton\n"
        "wait-text ItemWhereCanGetHintBubble/button Go\nwait-ui ItemWhereCanGetHintBubble/trainIcon\n"
        "tap-ui ItemWhereCanGetHintBubble/button\n"
        "wait-ui TrainItemSearchWindowTutor\nwait 2\ncheck-window TrainItemSearchWindowTutor\nquit\n",
        90);
    ASSERT_EQ(played.Status, 0) << played.Output;
    const std::size_t station = played.Output.find("[winOpen] win : TrainOrdersScreen");
    ASSERT_NE(station, std::string::npos) << played.Output;
    EXPECT_LT(station, played.Output.find("[winOpen] win : TrainItemSearchWindowTutor")) << played.Output;
}

TEST(ItemWhereCanGetScriptTest, ALockersFieldItemLeadsHomeToTheFieldsPlantingPanel)
{
    const FarmScriptRun::Played played = FarmScriptRun::PlayScenario("story-locker-train",
        TO_THE_LOCKER + "tap-ui LockerItems/slot2/element/findButton\n"
        "wait-text ItemWhereCanGetHintBubble/button Go\nwait-ui ItemWhereCanGetHintBubble/buildingPlace\n"
        "tap-ui ItemWhereCanGetHintBubble/button\nwait-ui PlantingPanel\nquit\n",
        90);
    EXPECT_EQ(played.Status, 0) << played.Output;
}

} // namespace
