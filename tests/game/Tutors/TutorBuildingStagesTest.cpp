// The building tutorials by their member table: the character beside the
// building with the first thought, the stage ended by the building's window or
// its buy window of the same referrer only, the upgrade bringing the second
// thought, the flags each member writes, and the hand a drop leaves behind.

#include "game/Tutors/FeatureTutorFixture.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Static/Entities/Entity.h"
#include "Tutors/TutorAirshipBuild.h"
#include "Tutors/TutorAnimalUpgrader.h"
#include "Tutors/TutorCommunity.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/NeedBuy/NeedBuyWindow.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// One row per tutorial, run through the same steps. An empty flag name means the row has no flag
// to check for that stage, and both cells and ids refer to the farm the fixture's constructor
// loads.
struct StagesCase {
    std::string name;
    std::function<std::shared_ptr<TutorBuildingStages>()> make;
    int objectId;
    IsoCell persCell;
    std::string bubble1;
    std::string bubble2;
    std::string flag1;
    std::string flag2;
    std::string window;
    // True when dropping the tutor midway leaves its hand open on the building.
    bool leavesHand;
};

// Each persCell is an absolute cell, not an offset: the airship stands at 30,60 in the farm and
// its character at 27,62, which is three less and two more. The airship must stay the first row,
// as the last test takes it by index.
const StagesCase STAGES_CASES[] = {
    {"airship", [] { return std::make_shared<TutorAirshipBuild>(); }, 10, {27, 62}, "airship_tut_1", "airship_tut_2",
        "", "", "AirshipWindow", false},
    {"community", [] { return std::make_shared<TutorCommunity>(); }, 11, {38, 56}, "tutor_community_text",
        "tutor_community2_text", "tutor_community", "tutor_community2", "CommunityWindow", true},
    {"upgrader", [] { return std::make_shared<TutorAnimalUpgrader>(); }, 12, {49, 58}, "tutor_animal_upgrader_text",
        "tutor_animal_upgrader2_text", "tutor_animal_upgrader", "tutor2_animal_upgrader", "TrainingBaseWindow", true},
};

class TutorBuildingStagesTest : public FeatureTutorFixture {
protected:
    // The airship, the community building and the animal upgrader, each at its first level.
    TutorBuildingStagesTest()
    {
        RegisterPlainWindows({"CommunityWindow", "TrainingBaseWindow"});
        ShowFarm("[[10,180,30,60,0],[11,181,40,60,0],[12,182,50,60,0]]");
    }

    // Starts the row's tutor and gives it five frames to show itself. The result is null without a
    // home map, so callers assert on it before going on.
    MapObject* StartOn(const StagesCase& c)
    {
        // Fresh settings for each row, so that flags written by the row before cannot decide
        // whether this one starts.
        Game::User->Settings = std::make_shared<UserSettings>();
        Tutor->AddTutorAndStart(c.make());
        Frames(5);
        return Home() != nullptr ? Home()->GetById(c.objectId) : nullptr;
    }
    void OpenClass(const std::string& name)
    {
        Windows->ScreenChange(name, RegisteredWindow::AttacherFor(name), nullptr, false, true, std::nullopt, false);
    }
    // The thirty frames let the closing windows go before the next one is opened or the next row
    // starts.
    void CloseAll()
    {
        Windows->CloseAllScreens();
        Frames(30);
    }
    // Asks for the base class, so one check serves all three tutorials.
    static bool Running() { return Game::Tutor()->GetTutor<TutorBuildingStages>() != nullptr; }
    // An empty key reads as 0 without a lookup, which matches the 0 expected for rows without a
    // flag.
    static int FlagOf(const std::string& key) { return key.empty() ? 0 : Flag(key); }
};

TEST_F(TutorBuildingStagesTest, EachStageEndsAtTheBuildingsWindowAndTheUpgradeBringsTheSecond)
{
    for (const StagesCase& c : STAGES_CASES) {
        SCOPED_TRACE(c.name);
        MapObject* building = StartOn(c);
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(Thought(), c.bubble1);
        EXPECT_EQ(Player()->Position(), c.persCell);
        EXPECT_TRUE(Held());

        // The same building but another referrer: the kind of window alone must not end the stage.
        ASSERT_NE(NeedBuyWindow::OfRailway(*building), nullptr);
        EXPECT_EQ(Thought(), c.bubble1) << "another feature's buy window";
        CloseAll();
        ASSERT_NE(NeedBuyWindow::OfMapObject(*building), nullptr);
        EXPECT_EQ(Thought(), "");
        EXPECT_FALSE(Held());
        EXPECT_EQ(FlagOf(c.flag1), c.flag1.empty() ? 0 : 1);
        EXPECT_TRUE(Running()) << "it waits for the upgrade";
        CloseAll();

        // Setting the level changes only the user's data. The event raised next is what tells the
        // tutor, and the second thought is expected with no frame in between.
        building->UserMapObject->SetLevel(building->UserMapObject->Entity->GetLastLevel());
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(building->UserMapObject));
        EXPECT_EQ(Thought(), c.bubble2);
        // The second stage is ended here by the building's own window, where the first was ended
        // by its buy window.
        OpenClass(c.window);
        EXPECT_EQ(Thought(), "");
        EXPECT_FALSE(Running());
        EXPECT_EQ(FlagOf(c.flag2), c.flag2.empty() ? 0 : 1);
        CloseAll();
    }
}

TEST_F(TutorBuildingStagesTest, ADropWhileTheHandShowsLeavesItOnTheBuildingOnlyForTheUpgraderAndTheCommunity)
{
    for (const StagesCase& c : STAGES_CASES) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(StartOn(c), nullptr);
        // Counted before the drop, so the check is relative: with one hand open, the airship goes
        // from 1 to 0 and the other two stay at 1.
        const int hands = TutorHand::CurrentOppenedHands();
        ASSERT_GT(hands, 0);
        Tutor->DisposeTutor(Tutor->GetTutor<TutorBuildingStages>());
        Frames(30);
        EXPECT_EQ(TutorHand::CurrentOppenedHands(), c.leavesHand ? hands : hands - 1);
        EXPECT_FALSE(Held()) << "the character is let go either way";
        // Hands left behind are closed here, or they would be added to the next row's count.
        for (engine::GameObject* root : engine::SceneManager::RootObjects()) {
            for (TutorHand* hand : root->GetComponentsInChildren<TutorHand>(true)) {
                hand->Close();
            }
        }
        Frames(30);
    }
}

TEST_F(TutorBuildingStagesTest, TheAirshipsOwnTutorialFlagKeepsTheSecondStageAway)
{
    const StagesCase& airship = STAGES_CASES[0];
    MapObject* building = StartOn(airship);
    ASSERT_NE(building, nullptr);
    ASSERT_NE(NeedBuyWindow::OfMapObject(*building), nullptr);
    CloseAll();
    // Set after the first stage has ended and before the upgrade, so it is the second stage that
    // meets the flag.
    Game::User->Settings->SetWasAirshipTutor(true);
    building->UserMapObject->SetLevel(building->UserMapObject->Entity->GetLastLevel());
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(building->UserMapObject));
    EXPECT_EQ(Thought(), "");
    EXPECT_FALSE(Running()) << "the second stage's check fails and the tutor goes";
}

} // namespace
