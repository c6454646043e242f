// The collectors' state: the amount worked out from the game clock, the ready
// contracts and the speed-up price it gives, a house the catalogue cannot size,
// and the sections of a player record reaching each kind.

#include "game/Static/CatalogueFixture.h"
#include "game/User/AnimalCollectors/AnimalCollectorsCatalogue.h"

#include "Core/GameTime.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/AnimalCollectors/UserBees.h"
#include "User/AnimalCollectors/UserHedgehogs.h"
#include "User/AnimalCollectors/UserSquirrels.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/EntityStars/UserEntityStars.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

using test::NOW;

// Text that does not parse fails the test without stopping it: the caller gets a default record
// and carries on.
template <class Record>
Record Parse(const std::string& text)
{
    auto record = engine::json::FromText<Record>(text);
    EXPECT_TRUE(record.has_value()) << text;
    return record.value_or(Record{});
}

class UserAnimalCollectorTest : public test::CatalogueFixture {
protected:
    UserAnimalCollectorTest()
    {
        // The game clock is static state, so it is reset both before and after each test. In
        // between the device clock stands still at NOW, which makes the seconds left in a case
        // exact.
        GameTime::Reset();
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::SetDirty();
        Load(test::CollectorCatalogue());
    }
    ~UserAnimalCollectorTest() override { GameTime::Reset(); }

    // Feeds the collector through Update, as a server section would. `value` is the amount reached
    // at the end time, `speed` is the seconds one unit takes, and a negative `secondsLeft` puts
    // the end in the past.
    static void Produce(UserAnimalCollector& dogs, float value, float speed, std::int64_t secondsLeft)
    {
        ServerAnimalCollector record;
        record.Slot = ServerAnimalCollector::AnimalCollectorSlot{value, speed, NOW + secondsLeft};
        dogs.Update(&record);
    }

    UserData _owner{"me"};
    std::shared_ptr<UserAnimalCollector> _dogs = std::make_shared<UserAnimalCollector>(_owner);
};

TEST_F(UserAnimalCollectorTest, TheAmountIsWhatIsStillToComeTakenOffTheEndValue)
{
    // First row: 150 seconds at 60 a unit are 2.5 units still to come, and 25 less 2.5 is expected
    // as 23. That is two contracts of 10 and 3 units of a third; the 7 missing units cost 7/10 of
    // 30 crystals, which is 21. In the last row 20 leaves no part of a contract, so the next one
    // costs the full 30.
    struct Case {
        float Value;
        float Speed;
        std::int64_t SecondsLeft;
        int Amount;
        int Ready;
        int Money2;
    };
    // A contract is 10 units and costs 30 crystals whole.
    const Case cases[] = {
        {25, 60, 150, 23, 2, 21},
        {25, 60, 0, 25, 2, 15},
        {25.9f, 60, -100, 25, 2, 15},
        // Past the end, the value holds whatever the rate.
        {7.5f, 0, -100, 7, 0, 9},
        // No rate: nothing is still to come, rather than a division by zero.
        {25, 0, 150, 25, 2, 15},
        {30, 1, 5, 25, 2, 15},
        // Never below zero; a contract not begun costs the whole price.
        {3, 60, 600, 0, 0, 30},
        {20, 60, 0, 20, 2, 30},
    };
    for (const Case& c : cases) {
        // The same collector serves all the rows, since each call overwrites value, rate and end
        // time.
        Produce(*_dogs, c.Value, c.Speed, c.SecondsLeft);
        const std::string label = std::to_string(c.Value) + " / " + std::to_string(c.Speed) + " with "
            + std::to_string(c.SecondsLeft) + " s left";

        EXPECT_EQ(_dogs->TimeLeft(), std::max<std::int64_t>(0, c.SecondsLeft)) << label;
        EXPECT_EQ(_dogs->GetCurrentContractValue(), c.Amount) << label;
        EXPECT_EQ(_dogs->GetReadyContractsCount(), c.Ready) << label;
        EXPECT_EQ(_dogs->CanCollect(), c.Ready > 0) << label;
        EXPECT_EQ(_dogs->GetMoney2ForSpeedUp(), c.Money2) << label;
        EXPECT_EQ(_dogs->GetMoney2ForSpeedUpItemCount(), ItemCount(2, c.Money2)) << label;
    }
}

TEST_F(UserAnimalCollectorTest, AHouseTheCatalogueCannotSizeHasNothingReadyAndCostsItsWholePrice)
{
    struct Case {
        const char* Name;
        std::string Houses;
        bool HasContract;
        int Money2;
    };
    // The first two houses leave the collector without a contract, so there is nothing to price.
    // The third has contract 24, which takes 0 truffles: its price of 30 is known, but the ready
    // count must not divide by its size.
    const Case cases[] = {
        {"no house", R"({"beehivetree": {"51": {"id": 51, "#id": "BeeHiveTree", "contrs": [21]}}})", false, 0},
        {"not a production house", R"({"decor": {"50": {"id": 50, "#id": "DogsHouse"}}})", false, 0},
        {"a contract of no size", R"({"dogshouse": {"50": {"id": 50, "#id": "DogsHouse", "contrs": [24]}}})", true, 30},
    };
    for (const Case& c : cases) {
        // A fresh catalogue keeps the houses of the fixture or of the previous row from being
        // found, and the collector is made only after the new one is loaded.
        Game::Static = std::make_shared<StaticData>();
        Load(test::CollectorCatalogue(c.Houses));
        auto dogs = std::make_shared<UserAnimalCollector>(_owner);
        Produce(*dogs, 40, 60, 0);

        EXPECT_EQ(dogs->ProductionContract() != nullptr, c.HasContract) << c.Name;
        EXPECT_EQ(dogs->MaxContractValue(), 0) << c.Name;
        EXPECT_EQ(dogs->GetCurrentContractValue(), 40) << c.Name;
        EXPECT_EQ(dogs->GetReadyContractsCount(), 0) << c.Name;
        // The amount is 40, yet with no ready contract there is nothing to collect.
        EXPECT_FALSE(dogs->AnimalCollect(1)) << c.Name;
        EXPECT_EQ(dogs->GetMoney2ForSpeedUp(), c.Money2) << c.Name;
    }
}

TEST_F(UserAnimalCollectorTest, ValuesFromTheServerBeyondAnIntegerAreHeldAtItsLimit)
{
    // Converting a float this large to an int is undefined in C++, so the amount has to be limited
    // before the conversion.
    Produce(*_dogs, 1e30f, 60, 0);
    EXPECT_EQ(_dogs->GetCurrentContractValue(), std::numeric_limits<std::int32_t>::max());

    // A million seconds at 1e-30 a unit are about 1e36 units still to come, far beyond an integer
    // as well; the amount ends at 0 and does not wrap round.
    Produce(*_dogs, 5, 1e-30f, 1'000'000);
    EXPECT_EQ(_dogs->GetCurrentContractValue(), 0);
}

TEST_F(UserAnimalCollectorTest, EachKindReadsItsOwnSectionCountAndHouseFromAnyPlayersRecord)
{
    auto other = std::make_shared<UserData>("77");
    other->Init();
    // Every kind's section carries every count key: each reads only its own.
    const std::string section = R"({"slots": 3, "dogs": 4, "bee": 5, "hedgehogs": 6, "squirrels": 7,
        "slot": {"h": 40, "sp": 60, "tm": 100}})";
    // The end time of 100 is long past at NOW, so each kind holds the full 40. The ready counts
    // then differ only by contract size: 40 / 10 = 4 for the dogs, 40 / 5 = 8 for the bees, 40 / 4
    // = 10 for the hedgehogs and 40 / 8 = 5 for the squirrels.
    const auto record = Parse<ServerUser>(R"({"info": {"uid": "77"}, "dogs": )" + section + R"(, "bee": )" + section
        + R"(, "hedgehogs": )" + section + R"(, "squirrels": )" + section + "}");

    other->Update(record);

    struct Case {
        const char* Kind;
        UserAnimalCollectorBase* Collector;
        int Animals;
        int Ready;
    };
    ASSERT_NE(other->Dogs, nullptr);
    const Case cases[] = {{"dogs", other->Dogs.get(), 4, 4}, {"bees", other->Bees.get(), 5, 8},
        {"hedgehogs", other->Hedgehogs.get(), 6, 10}, {"squirrels", other->Squirrels.get(), 7, 5}};
    for (const Case& c : cases) {
        ASSERT_NE(c.Collector, nullptr) << c.Kind;
        EXPECT_EQ(c.Collector->Slots, 3) << c.Kind;
        EXPECT_EQ(c.Collector->AnimalsCount, c.Animals) << c.Kind;
        EXPECT_EQ(c.Collector->GetReadyContractsCount(), c.Ready) << c.Kind;
    }
    EXPECT_EQ(other->Bees->MaxHiveValue(), 5);
    EXPECT_EQ(other->Bees->GetCurrentHiveValue(), 40);
}

TEST_F(UserAnimalCollectorTest, AbsentMembersKeepTheirValuesAndSourcesAreKeptPerAreaAndObject)
{
    const auto first = Parse<ServerAnimalCollector>(R"({"slots": 2, "dogs": 3, "slot": {"h": 12, "sp": 30, "tm": 500},
        "tree": [{"id": 7, "h": 4, "tm": 90, "sp": 20, "areaId": 1},
                 {"id": 8, "h": 5, "tm": 91, "sp": 20, "areaId": 1}]})");
    // Leaves out the counts, the rate and the end time, so 2, 3, 30 and 500 must survive from the
    // first record while the value goes from 12 to 15. Source 7 of area 1 is replaced, source 8
    // stays although it is not listed, and the 7 of area 3 is an entry of its own.
    const auto second = Parse<ServerAnimalCollector>(R"({"slot": {"h": 15},
        "tree": [{"id": 7, "h": 1, "tm": 95, "sp": 20, "areaId": 1},
                 {"id": 7, "h": 9, "tm": 99, "sp": 10, "areaId": 3}]})");
    const auto empty = Parse<ServerAnimalCollector>("{}");
    _dogs->Update(&first);
    _dogs->Update(&second);
    _dogs->Update(&empty);
    // A null section changes nothing, just like the empty one before it.
    _dogs->Update(nullptr);

    EXPECT_EQ(_dogs->Slots, 2);
    EXPECT_EQ(_dogs->AnimalsCount, 3);
    EXPECT_EQ(_dogs->ProductValue, 15);
    EXPECT_EQ(_dogs->ProductSpeed, 30);
    EXPECT_EQ(_dogs->ProductTime, 500);
    const auto& trees = _dogs->TreesData();
    ASSERT_EQ(trees.size(), 2U);
    ASSERT_EQ(trees.at(1).size(), 2U);
    EXPECT_EQ(trees.at(1).at(7).TreeValue, 1);
    EXPECT_EQ(trees.at(1).at(7).Time, 95);
    EXPECT_EQ(trees.at(1).at(8).TreeValue, 5);
    EXPECT_EQ(trees.at(3).at(7).Speed, 10);
}

TEST_F(UserAnimalCollectorTest, TheNextAnimalIsPricedWithinWhatTheHousesStarsAllow)
{
    struct Case {
        int Animals;
        std::optional<ItemCount> Price;
    };
    // The animals already owned are the index into the price list: 0 gives the first price, 2 the
    // third. Without stars the house takes three, so a count of 3 has no price although the list
    // goes on, and -1 must not be used as an index.
    const Case cases[] = {{0, ItemCount(1, 150)}, {2, ItemCount(1, 450)}, {3, std::nullopt}, {-1, std::nullopt}};
    for (const Case& c : cases) {
        _dogs->AnimalsCount = c.Animals;
        EXPECT_EQ(_dogs->GetNextAnimalPrice(), c.Price) << c.Animals;
    }
    // With one star the house takes six dogs: the sixth has a price, the seventh none.
    _owner.EntitiesStars = std::make_shared<UserEntitiesStars>();
    // The stars are looked up by the catalogue's entity, so this needs the houses that the fixture
    // loaded.
    UserEntityStars* stars = _owner.EntitiesStars->GetByEntity(Game::Static->Entities->Get("DogsHouse").get());
    ASSERT_NE(stars, nullptr);
    stars->Stars = 1;
    _dogs->AnimalsCount = 5;
    EXPECT_EQ(_dogs->GetNextAnimalPrice(), ItemCount(2, 30));
    // The list does have a seventh price, 40 crystals; it is the limit of six that withholds it.
    _dogs->AnimalsCount = 6;
    EXPECT_EQ(_dogs->GetNextAnimalPrice(), std::nullopt);
    // The bees' price list is not in this catalogue.
    EXPECT_EQ(std::make_shared<UserBees>(_owner)->GetNextAnimalPrice(), std::nullopt);
}

} // namespace
