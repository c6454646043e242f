// The second estate's introduction on the farm with the estate postman and his
// order, started through the controller: the counter's three thresholds, a
// finished tutorial ending at once, a telegram already held passing the
// telegram step, the hand over the postman until a dropped telegram arrives, the helicopter step refused without a helicopter (the
// tutorial stops unsaved), the three staged characters kept out of the map's
// id index, and the player's character shown again however the tutorial ends.

#include "game/Tutors/TutorMapFixture.h"

#include "Map/MapHome.h"
#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "Tutors/Estate2/PostmanTutor.h"
#include "Tutors/TutorHand.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace {

// Drives the second estate's introduction from chosen values of its stored counter, which decides
// the step where a run begins. The fixture puts the estate data, the postman's order and the
// settings in place before the farm is loaded, and Start hands a tutorial to the controller and
// steps 40 frames. The tests then read the counter, the hands on screen, the staged characters and
// whether the player's character is visible. Several runs stop because the farm has no helicopter
// or estate building, and these check that the unfinished step is not stored.
constexpr int POSTMAN_TELEGRAM = 12;

class PostmanTutorTest : public test::TutorMapFixture<> {
protected:
    PostmanTutorTest()
    {
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "12": {"id": 12, "#id": "estate_telegram"}}})"}});
        // A new object replaces the settings here, so the needed level must be written after it.
        Game::Static->Settings = std::make_shared<Settings>();
        Game::Static->Settings->LEVEL_NEED_ESTATE_2 = 1;
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->IsEstate2Enabled = true;
        Game::User->UserEstate2Data = std::make_shared<UserEstate2Data>();
        Game::User->UserEstate2Data->UserEstate2Battlepass->GetOrAdd(2).Count = 10;
        // An order is present from the start, as the postman's part of the tutorial needs one.
        Game::User->UserEstate2Data->UserEstate2PostmanOrder->Order = ServerEstate2Order{};
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }

    std::shared_ptr<PostmanTutor> Start()
    {
        auto tutor = std::make_shared<PostmanTutor>();
        Tutor->AddTutorAndStart(tutor);
        Frames(40);
        return tutor;
    }
    static void SetCounter(int value) { Game::User->Settings->Set(PostmanTutor::TUTOR_KEY, value, false); }
    static int Counter() { return Game::User->Settings->GetInt(PostmanTutor::TUTOR_KEY); }
};

// The three answers switch on at 2, 3 and 4 and stay on above that. With a counter of 3, for
// example, the postman and helicopter parts are over but the whole tutorial is not.
TEST_F(PostmanTutorTest, TheCounterOpensTheHelicopterAtTwoEndsItsTutorialModeAtThreeAndFinishesAtFour)
{
    const struct {
        int counter;
        bool postman;
        bool helicopter;
        bool done;
    } cases[] = {{0, false, false, false}, {1, false, false, false}, {2, true, false, false}, {3, true, true, false},
        {4, true, true, true}};
    for (const auto& c : cases) {
        SetCounter(c.counter);
        EXPECT_EQ(PostmanTutor::WasPostmanTutor(), c.postman) << c.counter;
        EXPECT_EQ(PostmanTutor::WasHelicopterTutor(), c.helicopter) << c.counter;
        EXPECT_EQ(PostmanTutor::WasTutor(), c.done) << c.counter;
    }
}

TEST_F(PostmanTutorTest, AFinishedTutorialEndsAtOnceAndStagesNobody)
{
    SetCounter(4);
    // Counted before the start, because staged characters would be added to the map's children. An
    // equal count afterwards shows that nobody was staged.
    const std::size_t children = Game::Map()->Children.size();
    auto tutor = Start();
    EXPECT_TRUE(tutor->IsDisposed());
    EXPECT_FALSE(Tutor->TutorsHasType<PostmanTutor>());
    EXPECT_EQ(tutor->Guy, nullptr);
    EXPECT_EQ(Game::Map()->Children.size(), children);
}

TEST_F(PostmanTutorTest, AHeldTelegramPassesItsStepAndWithoutAHelicopterTheTutorialStopsUnsavedShowingThePlayer)
{
    SetCounter(1);
    // The telegram is given before the start, so the step finds it held and needs no drop event.
    Game::User->Items->Set(*Game::Static->Items->Get(POSTMAN_TELEGRAM), 1, 1);
    // Taken before the start so that the three staged characters would show up as a difference if
    // they entered the id index.
    const std::size_t objects = Farm().MapObjects().size();
    auto tutor = Start();
    ASSERT_NE(PostmanTutor::EstatePostman(), nullptr) << "the real postman is made for the tutorial";
    ASSERT_NE(tutor->Postman, nullptr);
    ASSERT_NE(tutor->Guy, nullptr);
    ASSERT_NE(tutor->Girl, nullptr);
    EXPECT_EQ(Farm().MapObjects().size(), objects) << "the staged characters are not in the map's id index";
    // A staged character must not be reachable through the largest 32-bit id either.
    EXPECT_EQ(Farm().GetMapObjectById(std::numeric_limits<std::int32_t>::max()), nullptr);

    Frames(40);
    // The counter moves from 1 to 2 for the telegram step and stays there, since the helicopter
    // step that follows cannot run. A later start would resume at that step.
    EXPECT_EQ(Counter(), 2) << "the telegram step ends after its camera move";
    EXPECT_FALSE(Tutor->TutorsHasType<PostmanTutor>()) << "the helicopter step has no helicopter to show";
    EXPECT_TRUE(tutor->IsDisposed());
    ASSERT_TRUE(Home().Player);
    EXPECT_TRUE(Home().Player->IsShowed());
    EXPECT_TRUE(PostmanTutor::EstatePostman()->IsShowed());
}

TEST_F(PostmanTutorTest, TheTelegramStepPointsAtThePostmanUntilADroppedTelegramArrives)
{
    SetCounter(1);
    auto tutor = Start();
    Frames(40);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1) << "a hand over the estate postman";
    // After 80 frames in total the counter is still 1, so the step does not pass by time.
    EXPECT_EQ(Counter(), 1);

    const std::shared_ptr<Item> telegram = Game::Static->Items->Get(POSTMAN_TELEGRAM);
    // The item must be in place before the event is invoked, because the tutorial looks for the
    // telegram when the drop ends. In the other order it would find none and go on waiting.
    Game::User->Items->Set(*telegram, 1, 1);
    Game::User->Items->OnDropFinishEvent.Invoke(ItemCount(telegram, 1));
    Frames(5);
    EXPECT_EQ(Counter(), 2) << "the drop's end checks for the telegram";
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
}

TEST_F(PostmanTutorTest, ThePlayerHiddenByTheEstateStepIsShownAgainWhenTheTutorialEnds)
{
    // A counter of 3 skips the postman and helicopter parts and begins at the estate step.
    SetCounter(3);
    ASSERT_TRUE(Home().Player);
    auto tutor = Start();
    EXPECT_TRUE(tutor->IsDisposed()) << "the farm has no estate building to tap";
    // The step ended without its tap, so the counter does not reach 4 and the tutorial remains
    // unfinished.
    EXPECT_EQ(Counter(), 3);
    EXPECT_TRUE(Home().Player->IsShowed());
}

} // namespace
