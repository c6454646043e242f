// What the buildings ask of the current player's models: the story island that
// gives a speed-up house, the animal of the house that eats an item, the zoo's
// hatched animal and the story offer of a record type.

#include "game/Static/CatalogueFixture.h"
#include "game/UI/Screens/StoryOffers/StoryOfferWindowFixture.h"
#include "game/User/Story/StoryChaptersFixture.h"

#include "Core/GameTime.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapZoo.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStoryProgress.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// An id that needs no catalogue entry here, because Building() puts it on a bare entity.
// PUMP_HOUSE + 1, which is 411, serves as a house that no question asks for.
constexpr int PUMP_HOUSE = 410;
constexpr int CHICKEN_FOOD = 30;
constexpr int WHEAT = 10;

class MapObjectFeaturesTest : public test::CatalogueFixture {
protected:
    // Each test starts with a new user whose stories hold no chapters, so the first question in
    // the island test meets an empty list.
    MapObjectFeaturesTest()
    {
        Game::User = std::make_shared<UserData>();
        Game::User->UserStories = std::make_shared<UserStories>();
    }
    // The new animal's id is static state and outlives the fixture. Left at 7, it would break the
    // check for 0 in any test that runs later in the same process.
    ~MapObjectFeaturesTest() override { MapZoo::SET_NEW_ANIMAL_ID(0); }

    // Chapter 1's islands 1 and 2 (areas 101 and 102); the second gives `house`.
    static void TwoIslandsTheSecondGiving(int house)
    {
        // Keyed by chapter and then by island: section[1][2] is chapter 1's second island.
        UserStoryChapters::Section section;
        for (int island : {1, 2}) {
            ServerStoryIsland record;
            record.Id = 100 + island;
            if (island == 2) {
                // Island 1 keeps the record's default, so a search that stops at the first island,
                // whatever it gives, is caught.
                record.SpeedupHouse = house;
            }
            section[1][island] = record;
        }
        // A second call feeds the same chapter and islands again, which lets a test change the
        // house from 411 to 410 halfway through.
        Game::User->UserStories->Chapters.Update(&section);
    }

    static UserMapObject Building(int entityId)
    {
        // Only the id is filled in and no farm is passed, so the answer has to come from the
        // entity's id and the user's stories.
        auto entity = std::make_shared<Entity>();
        entity->Id = entityId;
        return UserMapObject(1, entity, nullptr);
    }

    const MapObjectFeatures Features;
};

TEST_F(MapObjectFeaturesTest, ASpeedUpHouseIsGivenByTheFirstIslandNamingItAndFollowsThatIslandsState)
{
    const UserMapObject house = Building(PUMP_HOUSE);
    EXPECT_FALSE(Features.IslandWhereCanGet(house).has_value()) << "no chapters";
    // The chapters are there now, but island 2 gives 411 while 410 is asked for.
    TwoIslandsTheSecondGiving(PUMP_HOUSE + 1);
    EXPECT_FALSE(Features.IslandWhereCanGet(house).has_value()) << "no island gives this house";

    TwoIslandsTheSecondGiving(PUMP_HOUSE);
    std::optional<MapObjectFeatures::GivingIsland> island = Features.IslandWhereCanGet(house);
    ASSERT_TRUE(island.has_value());
    // The story is named by the island's record id as text: 100 + 2 gives "102".
    EXPECT_EQ(island->Story, "102");
    EXPECT_FALSE(island->IsPassed);
    EXPECT_FALSE(island->IsCompleteTimerTick);

    // The two islands get different states, so the flags checked below must be those of 102, which
    // gives the house, and not those of 101.
    test::SetStoryProgress(*Game::User->UserStories, 101, UserStoryProgress::STATUS_END);
    test::SetStoryProgress(*Game::User->UserStories, 102, UserStoryProgress::STATUS_ACTIVE, GameTime::Now() + 600);
    // Asked again because the earlier answer is a value that holds the state at the time of that
    // call.
    island = Features.IslandWhereCanGet(house);
    ASSERT_TRUE(island.has_value());
    EXPECT_TRUE(island->IsCompleteTimerTick) << "the island's completion timer runs";
    EXPECT_FALSE(island->IsPassed);
}

TEST_F(MapObjectFeaturesTest, AnItemNamesTheAnimalOfTheFirstHouseThatEatsIt)
{
    Game::Static->LoadWithCrc(*test::SamplePart());
    EXPECT_EQ(Features.FindCoteWhereCanUse(CHICKEN_FOOD), std::optional<std::string>("chicken"));
    // Wheat and the unknown id below get the same empty answer, so a caller cannot tell an item no
    // animal eats from one that does not exist.
    EXPECT_EQ(Features.FindCoteWhereCanUse(WHEAT), std::nullopt) << "wheat feeds no animal";
    EXPECT_EQ(Features.FindCoteWhereCanUse(99999), std::nullopt) << "no such item";
}

TEST_F(MapObjectFeaturesTest, TheZoosNewAnimalIsTheOneJustHatched)
{
    // Relies on the static id being 0 at the start, which the fixture's destructor restores after
    // each test.
    EXPECT_EQ(Features.NewAnimalId(), 0);
    MapZoo::SET_NEW_ANIMAL_ID(7);
    EXPECT_EQ(Features.NewAnimalId(), 7);
}

// Uses a different base fixture because its test needs PutOffer and Tasks to put real offers on
// the user.
class MapObjectFeaturesOfferTest : public test::StoryOfferWindowFixture {};

TEST_F(MapObjectFeaturesOfferTest, AStoryOfferIsFoundByItsRecordType)
{
    const MapObjectFeatures features;
    EXPECT_EQ(features.GetStoryOffer(std::string(UserStoryOfferMeta6::TYPE)), nullptr) << "no offer yet";
    // An offer of another type goes in first, so the search has to pass over it instead of
    // returning whatever it meets.
    PutOffer<UserStoryOfferMeta1>(7, "master", Tasks({"active"}));
    const auto tiger = PutOffer<UserStoryOfferMeta6>(8, std::string(UserStoryOfferMeta6::TYPE), Tasks({"active"}));
    ASSERT_NE(tiger, nullptr);
    EXPECT_EQ(features.GetStoryOffer(std::string(UserStoryOfferMeta6::TYPE)), tiger);
    EXPECT_EQ(features.GetStoryOffer("no_such_type"), nullptr);
}

} // namespace
