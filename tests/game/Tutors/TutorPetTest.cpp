// The pet tutorial: which pet it teaches, the "pet_tutor" value after the
// feeding and its two bubble windows, and the unsaved end when the food is
// spent elsewhere while the hand points.

#include "game/Tutors/TutorFarmFixture.h"

#include "Map/MapObjects/MapObjectPet.h"
#include "Static/Contracts/Contracts.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Items.h"
#include "Tutors/TutorHand.h"
#include "Tutors/TutorPet.h"
#include "UI/Screens/Tutors/BubbleWindowTutor.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Contracts 30 to 33 each take one of this item, so the food decides whether anything can be fed,
// but not which pet.
constexpr int PET_FOOD = 20;
// Each pet eats by its own contract: the dog by 30.
constexpr int FEED_DOG = 30;
// These four ids are the first numbers of the map rows loaded in the constructor and must change
// together with them.
constexpr int KENNEL_ID = 11;
constexpr int ESTATE_CAT_ID = 12;
constexpr int DOG_ID = 13;
constexpr int RABBIT_ID = 14;

// Loads the same farm for every test, with a kennel, an estate cat, a dog and a rabbit, and no
// food. A test hands out food first, because without it no pet is offered for teaching.
class TutorPetTest : public test::TutorFarmFixture {
protected:
    TutorPetTest()
    {
        // The kennel and the estate cat have contracts as good as those of the other two, so they
        // are passed over for what they are and not for having nothing to eat.
        UseCatalogue(R"({"pet": {
                "250": {"id": 250, "#id": "pet_dog", "type": "pet", "contrs": [30], "lvls": {"1": {"slots": 1}}},
                "251": {"id": 251, "#id": "pet_rabbit", "type": "pet", "contrs": [31], "lvls": {"1": {"slots": 1}}},
                "252": {"id": 252, "#id": "pet_cat_estate", "type": "pet", "contrs": [32], "lvls": {"1": {"slots": 1}}}},
            "pet_house": {"253": {"id": 253, "#id": "kennel", "type": "pet_house", "contrs": [33], "lvls": {"1": {"slots": 1}}}}})",
            {{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "20": {"id": 20, "#id": "PetFood"}}})"},
                {"contr.json", R"({"30": {"id": 30, "time": 600, "in_it": [{"id": 20, "cnt": 1}]},
                    "31": {"id": 31, "time": 600, "in_it": [{"id": 20, "cnt": 1}]},
                    "32": {"id": 32, "time": 600, "in_it": [{"id": 20, "cnt": 1}]},
                    "33": {"id": 33, "time": 600, "in_it": [{"id": 20, "cnt": 1}]}})"}});
        auto level = std::make_shared<GameLevel>();
        level->Id = 10;
        Game::User->Level = level;
        // The rabbit comes last, after the three objects that the first test expects to be passed,
        // so a search that wrongly accepts one of them has the chance to stop there.
        LoadFarm(R"({"map":[[11,253,20,60,0],[12,252,24,60,0],[13,250,28,60,0],[14,251,32,60,0]],
            "objects":{"11":{"c":1},"12":{"c":1},"13":{"c":1},"14":{"c":1}}})");
    }

    static void GiveFood(int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(PET_FOOD), count, 1); }
    static MapObjectPet& Pet(int id) { return dynamic_cast<MapObjectPet&>(Shown(id)); }
    // Runs the dog's contract directly on the map object, with no tap on the pet or the hand. The
    // result tells whether the contract started, and the tests assert it.
    static bool FeedDog() { return Pet(DOG_ID).RunContract(Game::Static->Contracts->Get(FEED_DOG), nullptr); }
    // Null when no bubble window is open, so the tests check it before they close it.
    BubbleWindowTutor* Bubble() const { return Windows->GetOpenWindow<BubbleWindowTutor>(); }
};

TEST_F(TutorPetTest, TheFirstFeedablePetIsTaughtPassingHousesEstatePetsAndBusyOnes)
{
    EXPECT_EQ(TutorPet::GetPetForTutor(), nullptr) << "no food";
    // Two, because the dog's contract asks for one: the other is left, and the rabbit can still be
    // fed when the dog is busy.
    GiveFood(2);
    ASSERT_TRUE(FeedDog());
    EXPECT_EQ(TutorPet::GetPetForTutor(), &Pet(RABBIT_ID)) << "the kennel, the estate cat and the busy dog are passed";
    EXPECT_TRUE(TutorPet::IsPetOnMap());
}

TEST_F(TutorPetTest, FeedingSavesThreeAndTwoBubbleWindowsFollow)
{
    GiveFood(1);
    Tutor().AddTutorAndStart(std::make_shared<TutorPet>());
    Frames(20);
    ASSERT_TRUE(Tutor().TutorsHasType<TutorPet>());
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 1);

    ASSERT_TRUE(FeedDog());
    // The value 3 is there before another frame runs, so it is saved by the feeding itself and
    // does not wait for the bubble windows.
    EXPECT_EQ(Settings().GetInt("pet_tutor"), 3);
    Frames(20);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
    // The windows come one after another: closing the first and running 30 frames brings the
    // second, and closing the second ends the tutorial.
    for (int window = 0; window < 2; ++window) {
        ASSERT_NE(Bubble(), nullptr) << "bubble window " << window;
        Bubble()->Close();
        Frames(30);
    }
    EXPECT_FALSE(Tutor().TutorsHasType<TutorPet>());
}

TEST_F(TutorPetTest, FoodSpentElsewhereEndsItUnsavedWithinTwoSeconds)
{
    GiveFood(1);
    Tutor().AddTutorAndStart(std::make_shared<TutorPet>());
    Frames(20);
    ASSERT_TRUE(Tutor().TutorsHasType<TutorPet>());
    // Takes the last food straight out of the items, with no pet fed, so the tutorial has to
    // notice for itself that nothing is left to teach with.
    Game::User->Items->RemoveItems(*Game::Static->Items->Get(PET_FOOD), 1, 1);
    // Turns 2.1 seconds into a number of frames. The tenth over two seconds leaves room for the
    // fraction that the cast cuts off.
    Frames(static_cast<int>(2.1f / FRAME));
    EXPECT_FALSE(Tutor().TutorsHasType<TutorPet>());
    // Feeding would have left 3 here; 0 shows that this end leaves the tutorial unsaved.
    EXPECT_EQ(Settings().GetInt("pet_tutor"), 0);
    Frames(20);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), 0);
}

} // namespace
