// The estate cat tutorial on the farm, started through the controller: a cat
// already fed passes the first step unseen and stores 1, the second bubble
// then stores 2; an unfed cat keeps its hand until a feeding runs. Without the
// cat the tutorial ends unsaved.

#include "game/Tutors/TutorFarmFixture.h"

#include "Map/MapObjects/MapObjectPet.h"
#include "Static/Contracts/Contracts.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Items.h"
#include "Tutors/Estate2/EstateCatTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/Tutors/BubbleWindowTutor.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Follows the estate cat tutorial through its two steps on a farm with or without the cat. The
// fixture supplies a catalogue with the cat, its food and the feeding contract, and the tests feed
// the cat either before the tutorial starts or while it waits. Progress is read from the stored
// counter, the open bubble and the number of hands on screen.
constexpr int CAT_ID = 12;
constexpr int FEED_CAT = 32;
constexpr int CAT_FOOD = 20;
constexpr int CAT_PLAYER_LEVEL = 10;

class EstateCatTutorTest : public test::TutorFarmFixture {
protected:
    EstateCatTutorTest()
    {
        // The parts refer to each other by id: pet 252 lists contract 32, and that contract takes
        // one of item 20.
        UseCatalogue(R"({"pet": {
                "252": {"id": 252, "#id": "pet_cat_estate", "type": "pet", "contrs": [32], "lvls": {"1": {"slots": 1}}}}})",
            {{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "20": {"id": 20, "#id": "PetFood"}}})"},
                {"contr.json", R"({"32": {"id": 32, "time": 600, "in_it": [{"id": 20, "cnt": 1}]}})"}});
        auto level = std::make_shared<GameLevel>();
        level->Id = CAT_PLAYER_LEVEL;
        Game::User->Level = level;
    }

    void LoadFarmWithCat() { LoadFarm(R"({"map":[[12,252,24,60,0]], "objects":{"12":{"c":1}}})"); }
    static bool FeedCat()
    {
        // The contract costs one food, so one is added before each feeding.
        Game::User->Items->AddItems(*Game::Static->Items->Get(CAT_FOOD), 1, 1);
        // The cast is to a reference, so it throws if the object with this id is not a pet.
        return dynamic_cast<MapObjectPet&>(Shown(CAT_ID)).RunContract(Game::Static->Contracts->Get(FEED_CAT), nullptr);
    }
    std::shared_ptr<EstateCatTutor> Start()
    {
        auto tutor = std::make_shared<EstateCatTutor>();
        Tutor().AddTutorAndStart(tutor);
        Frames(100);
        return tutor;
    }
    BubbleWindowTutor* Bubble() const { return Windows->GetOpenWindow<BubbleWindowTutor>(); }
    void CloseBubble()
    {
        ASSERT_NE(Bubble(), nullptr);
        Bubble()->Close();
        Frames(30);
    }
    static int Counter() { return Settings().GetInt(EstateCatTutor::TUTOR_KEY); }
};

TEST_F(EstateCatTutorTest, ACatAlreadyFedPassesTheFirstStepUnseenAndTheSecondBubbleFinishesIt)
{
    LoadFarmWithCat();
    // The cat is fed before the start, so the tutorial finds the feeding running when it first
    // looks.
    ASSERT_TRUE(FeedCat());
    auto tutor = Start();
    EXPECT_EQ(Counter(), 1) << "the first step counts as done";
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    EXPECT_TRUE(EstateCatTutor::NeedTutor()) << "the second step is still due";
    CloseBubble();
    EXPECT_EQ(Counter(), 2);
    EXPECT_TRUE(tutor->IsDisposed());
    EXPECT_FALSE(EstateCatTutor::NeedTutor());
}

TEST_F(EstateCatTutorTest, AnUnfedCatKeepsItsHandUntilAFeedingRuns)
{
    LoadFarmWithCat();
    auto tutor = Start();
    // The first step's bubble has to be closed before the hand is checked.
    CloseBubble();
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1) << "a hand on the cat";
    // Time alone must not pass the step: after 100 more frames without a feeding the counter is
    // still 0.
    Frames(100);
    EXPECT_EQ(Counter(), 0);

    ASSERT_TRUE(FeedCat());
    Frames(60);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0) << "the one-second check saw the feeding";
    EXPECT_EQ(Counter(), 1);
    CloseBubble();
    EXPECT_EQ(Counter(), 2);
}

TEST_F(EstateCatTutorTest, WithoutTheCatTheTutorialEndsUnsaved)
{
    LoadFarm(R"({"map":[]})");
    EXPECT_FALSE(EstateCatTutor::NeedTutor());
    // NeedTutor is already false here, but the tutorial is handed to the controller anyway, so its
    // own handling of a missing cat is tested.
    auto tutor = Start();
    EXPECT_TRUE(tutor->IsDisposed());
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_EQ(Counter(), 0);
}

} // namespace
