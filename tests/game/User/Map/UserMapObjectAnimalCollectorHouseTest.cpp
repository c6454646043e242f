/*
 * Tests the houses whose slots fill from what the player's dogs and bees have gathered, and the
 * places on the map where those animals gather. Data enters as server sections passed to
 * Game::User->Dogs or Game::User->Bees, and the tests then read the result from the houses, glades
 * and flowers on the farm. Ready slots come from dividing the gathered amount by the size of one
 * load. The clock stands still at NOW, so amounts that regrow with time can be compared exactly.
 */
#include "game/User/Map/ProductionFixture.h"

#include "Network/Queries/ServerObjects/AnimalCollectors/ServerAnimalCollector.h"
#include "Network/Queries/ServerObjects/AnimalCollectors/ServerBees.h"
#include "Static/Entities/EntityProduction.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/AnimalCollectors/UserBees.h"
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"
#include "User/Map/AnimalCollectors/UserMapObjectHive.h"
#include "User/Map/AnimalCollectors/UserMapObjectHoneyFlower.h"
#include "User/Map/AnimalCollectors/UserMapObjectMushroomGlade.h"
#include "User/Map/AnimalCollectors/UserMapObjectTruffelGlade.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class UserMapObjectAnimalCollectorHouseTest : public test::ProductionFixture {
protected:
    UserMapObjectAnimalCollectorHouseTest()
    {
        // Both kinds are installed in every test, so a mix-up between them would show.
        Game::User->Dogs = std::make_shared<UserAnimalCollector>(*Game::User);
        Game::User->Bees = std::make_shared<UserBees>(*Game::User);
        // One load is 10 units for both kinds of animal.
        for (int house : {DOGS, HIVE}) {
            auto contract = MakeContract(house, 600);
            // The contract's input is the load size: 10 units make one ready slot.
            contract->InItems = {ItemCount(EGG, 10)};
            std::dynamic_pointer_cast<EntityProduction>(EntityOf(house))->Contracts.push_back(contract);
        }
    }

    // Record has to be named for the bees, whose section type is ServerBees. The default suits the
    // dogs, and Animals is deduced from the argument.
    template <class Record = ServerAnimalCollector, class Animals>
    static void Gathered(Animals& animals, float value)
    {
        Record record;
        record.Slot = ServerAnimalCollector::AnimalCollectorSlot{value, 60, NOW};
        animals.Update(&record);
    }

    std::shared_ptr<UserMapObjectAnimalCollectorHouse> House(int id, int entityId, int slots)
    {
        // The "c" field of the object record sets the number of slots. HIVE passes this cast too,
        // because the hive class derives from the house.
        auto house = std::dynamic_pointer_cast<UserMapObjectAnimalCollectorHouse>(
            Building(id, entityId, R"({"c":)" + std::to_string(slots) + "}"));
        EXPECT_NE(house, nullptr);
        return house;
    }
};

TEST_F(UserMapObjectAnimalCollectorHouseTest, TheReadyLoadsFillTheFirstSlots)
{
    struct Case {
        float gathered;
        std::size_t completed;
        bool full;
    };
    auto dogs = House(1, DOGS, 3);
    // At 10 units a load, 50 units make five loads but there are three slots, so the house is
    // full. 20 units fill slots 0 and 1. One house serves all the cases in falling order, so slots
    // must also stop being ready when the amount drops.
    for (const Case& c : std::vector<Case>{{50, 3, true}, {20, 2, false}, {0, 0, false}}) {
        Gathered(*Game::User->Dogs, c.gathered);
        EXPECT_EQ(dogs->GetCompletedSlots().size(), c.completed) << c.gathered;
        EXPECT_EQ(dogs->IsFull(), c.full) << c.gathered;
        EXPECT_EQ(dogs->Slots[0]->IsReady(), c.completed > 0) << c.gathered;
        // The last slot is ready only when all three are, which shows that loads fill from the
        // front.
        EXPECT_EQ(dogs->Slots[2]->IsReady(), c.completed > 2) << c.gathered;
    }
}

TEST_F(UserMapObjectAnimalCollectorHouseTest, EachHouseReadsItsOwnAnimals)
{
    auto dogs = House(1, DOGS, 2);
    auto hive = House(2, HIVE, 2);
    ASSERT_NE(std::dynamic_pointer_cast<UserMapObjectHive>(hive), nullptr);
    // Enough for five loads, so both hive slots are ready, while the dogs are set to nothing. A
    // house reading the wrong animals would fail one side or the other.
    Gathered<ServerBees>(*Game::User->Bees, 50);
    Gathered(*Game::User->Dogs, 0);

    EXPECT_FALSE(dogs->Slots[0]->IsReady()) << "the bees' honey is not the dogs' truffles";
    // The houses are asked without a contract, so the answer depends on their slots alone.
    EXPECT_FALSE(dogs->CanCollectContract(nullptr));
    EXPECT_FALSE(dogs->CollectContract(nullptr));
    EXPECT_TRUE(hive->Slots[1]->IsReady());
    EXPECT_TRUE(hive->CanCollectContract(nullptr));
}

TEST_F(UserMapObjectAnimalCollectorHouseTest, TheAnimalsSectionGrowsTheSlots)
{
    auto dogs = House(1, DOGS, 1);
    dogs->UpdateSlots(3);
    EXPECT_EQ(dogs->Slots.size(), 3U);
    // A section may come without a slot count. The three slots already there are kept.
    dogs->UpdateSlots(std::nullopt);
    EXPECT_EQ(dogs->Slots.size(), 3U) << "the list never shrinks";
}

// No map is shown, as while the game starts: the farm's objects follow the section.
TEST_F(UserMapObjectAnimalCollectorHouseTest, AnAnimalsSectionRefreshesOnlyItsOwnKindsHousesAndSources)
{
    auto dogs = House(1, DOGS, 1);
    auto hive = House(2, HIVE, 1);
    // Sources are built without an entity and put on the farm by hand. Their ids 3, 4 and 5 are
    // what the entries below refer to.
    auto flower = std::make_shared<UserMapObjectHoneyFlower>(3, nullptr, &Farm());
    auto glade = std::make_shared<UserMapObjectTruffelGlade>(4, nullptr, &Farm());
    auto unlisted = std::make_shared<UserMapObjectTruffelGlade>(5, nullptr, &Farm());
    Farm().SetMapObject(3, flower);
    Farm().SetMapObject(4, glade);
    Farm().SetMapObject(5, unlisted);
    // Regrowing for 30 s at 2 s a unit: 15 units on top of what is left.
    const auto entry = [](int id, float left, int areaId) {
        return ServerAnimalCollector::AnimalCollectorTree{id, left, NOW + 30, 2, areaId};
    };

    ServerBees bees;
    bees.Slots = 3;
    // Entry 4 carries the truffle glade's id on purpose. The flower gets 4 + 30 / 2 = 19, but the
    // glade must keep its starting 100, since a matching id is not enough when the kind differs.
    bees.Trees = {entry(3, 4, 1), entry(4, 6, 1)};
    Game::User->Bees->Update(&bees);
    EXPECT_EQ(flower->GetCurrentCount(), 19);
    EXPECT_EQ(glade->Value, 100) << "the bees refresh no truffle glade";
    EXPECT_EQ(hive->Slots.size(), 1U) << "the hive's slots follow its map record only";
    EXPECT_EQ(dogs->Slots.size(), 1U) << "the bees' slot count is not the dogs'";

    ServerAnimalCollector section;
    section.Slots = 3;
    // Now the glade's entry comes from its own animals: 6 + 15 = 21. Entry 5 matches the last
    // glade's id but names the story area, so the one on the farm stays at 100.
    section.Trees = {entry(4, 6, 1), entry(5, 2, STORY_AREA)};
    Game::User->Dogs->Update(&section);
    EXPECT_EQ(glade->GetCurrentCount(), 21);
    EXPECT_EQ(unlisted->Value, 100) << "its entry is of another area: kept, and shown nowhere";
    EXPECT_EQ(Game::User->Dogs->TreesData().at(STORY_AREA).count(5), 1U);
    // The dogs' section does set the slots of their house, from one to three, unlike the bees'
    // section with the hive.
    EXPECT_EQ(dogs->Slots.size(), 3U);
    EXPECT_EQ(hive->Slots.size(), 1U) << "the hive derives from the dogs' house but is not one";
}

TEST_F(UserMapObjectAnimalCollectorHouseTest, ATargetCountsWhatRegrows)
{
    struct Case {
        float value;
        float speed;
        std::int64_t regrowsFor;
        int count;
        bool active;
    };
    // Speed is seconds per unit, so 30 s at 2 gives 15. A speed of 0 counts as 1, giving 7 + 10 =
    // 17 with no division by zero. A time already past adds nothing, and 7.9 is cut down to 7.
    // With nothing left and nothing regrowing, the glade is inactive.
    const std::vector<Case> cases{
        {0, 2, 30, 15, true},
        {0, 2, 0, 0, false},
        {7, 0, 10, 17, true},
        {7.9F, 1, -5, 7, true},
    };
    auto glade = std::make_shared<UserMapObjectMushroomGlade>(5, nullptr, &Farm());
    EXPECT_EQ(glade->Value, 100) << "full before any server entry";
    EXPECT_TRUE(glade->IsActive());
    for (const Case& c : cases) {
        // The same glade takes every case, so each entry must replace the previous state: the
        // second case expects 0 right after a count of 15.
        glade->AnimalsUpdate({5, c.value, NOW + c.regrowsFor, c.speed, 1});
        EXPECT_EQ(glade->GetCurrentCount(), c.count) << c.value << " " << c.regrowsFor;
        EXPECT_EQ(glade->IsActive(), c.active) << c.value << " " << c.regrowsFor;
    }
}

} // namespace
