// The fish storage tutorial's first step: shown by a storage still to be
// built until its purchase window opens, which saves the step and leaves the
// tutor waiting for the second; a storage already upgraded saves it unshown.

#include "game/Tutors/TutorFarmFixture.h"

#include "Map/MapObjects/MapObjectFishStorage.h"
#include "Tutors/TutorFishFarm.h"
#include "Tutors/TutorHand.h"
#include "UI/ServerWindowsController.h"
#include "UI/Screens/NeedBuy/NeedBuyWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int STORAGE_ID = 40;

class TutorFishFarmTest : public test::TutorFarmFixture {
protected:
    TutorFishFarmTest()
    {
        UseCatalogue(R"({"decor": {"602": {"id": 602, "#id": "FishStorage", "lvls": {"1": {}, "2": {}, "3": {}}}}})");
    }

    void StartAt(int level)
    {
        LoadFarm(R"({"map":[[40,602,26,66,0]],"objects":{"40":{"l":)" + std::to_string(level) + "}}}");
        Tutor().AddTutorAndStart(std::make_shared<TutorFishFarm>());
        Game::ServerWindowsController->CheckQueue(false).Done();
        Frames(20);
    }
};

TEST_F(TutorFishFarmTest, AStorageAlreadyUpgradedSavesTheFirstStepUnshown)
{
    StartAt(2);
    EXPECT_EQ(Settings().GetInt(TutorFishFarm::STEP_1_KEY), 1);
    EXPECT_FALSE(Thinking());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
}

TEST_F(TutorFishFarmTest, ThePurchaseWindowSavesTheFirstStepAndTheTutorWaitsForTheSecond)
{
    StartAt(1);
    ASSERT_TRUE(Tutor().TutorsHasType<TutorFishFarm>());
    EXPECT_EQ(Player().Position(), Shown(STORAGE_ID).Position() + TutorFishFarm::PLAYER_OFFSET);
    EXPECT_TRUE(Thinking());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1);

    ASSERT_NE(Windows->ScreenChange<NeedBuyWindow>(false, nullptr, false), nullptr);
    Frames(20);
    EXPECT_EQ(Settings().GetInt(TutorFishFarm::STEP_1_KEY), 1);
    EXPECT_FALSE(Thinking());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    EXPECT_TRUE(Tutor().TutorsHasType<TutorFishFarm>()) << "the second step is still to come";
    EXPECT_EQ(Settings().GetInt(TutorFishFarm::STEP_2_KEY), 0);
}

} // namespace
