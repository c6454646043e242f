/*
 * Loads small JSON catalogues of production buildings and checks what the entities derive from
 * them: contract lists, star types, tickets, zoo attractions and worker levels. Each test has its
 * records parsed by the fixture, fetches the entities by id and reads them back, so parsing and
 * the links between catalogues are exercised together. Contracts and items are named by bare ids
 * and looked up in Game::Static, where the load also writes back links to the building. State is
 * therefore shared through Game::Static and Game::User, and a player or log recorder has to be in
 * place before the step that uses it.
 */
#include "game/Static/Entities/EntitiesFixture.h"

#include "Static/Areas/Areas.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/DynamicContract.h"
#include "Static/Entities/EntityBush.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntityTree.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/Items/Items.h"
#include "User/DynamicStatic.h"
#include "User/UserData.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;

class EntityProductionTest : public test::EntitiesFixture {
protected:
    // This name hides the global Contract type inside the fixture, which is why tests below spell
    // the type ::Contract.
    static std::shared_ptr<FarmContract> Contract(int id) { return Game::Static->Contracts->Get(id); }

    // One building with the given members besides its id.
    static std::shared_ptr<EntityProduction> Building(const std::string& members)
    {
        // The members are spliced in after a comma, so they must not be empty. With "contrs": [3]
        // the text becomes {"production": {"30": {"id": 30, "contrs": [3]}}}.
        LoadEntities(R"({"production": {"30": {"id": 30, )" + members + "}}}");
        return Get<EntityProduction>(30);
    }
};

TEST_F(EntityProductionTest, ContractIdsBecomeContractsByLevelWithTutorialsApart)
{
    // Id 99 matches no contract and is dropped without an entry in either list, while 7 is split
    // off as a tutorial.
    auto mill = Building(R"("contrs": [7, 3, 99])");

    EXPECT_EQ(Ids(mill->Contracts), std::vector<int>{3});
    EXPECT_EQ(Ids(mill->TutorContracts), std::vector<int>{7});
    // Parsing also links back from the contract to its building, for ordinary and tutorial
    // contracts alike.
    EXPECT_EQ(Contract(3)->ProductionEntity(), mill);
    EXPECT_EQ(Contract(7)->ProductionEntity(), mill);
    EXPECT_FALSE(mill->contracts.has_value()) << "the ids are forgotten once parsed";
}

TEST_F(EntityProductionTest, AContractOfTwoBuildingsNamesTheLaterAndListsBoth)
{
    // Contract 3 is claimed by 30 and then 31, contract 5 by 30 and then tree 32. A contract has
    // one ProductionEntity, so the later claim overwrites the earlier one.
    auto& entities = LoadEntities(R"({
        "production": {"30": {"id": 30, "contrs": [3, 5]}, "31": {"id": 31, "contrs": [3]}},
        "fruittrees": {"32": {"id": 32, "contrs": [5, 99, 7]}}})");
    auto first = Get<EntityProduction>(30);
    auto second = Get<EntityProduction>(31);
    auto tree = Get<EntityTree>(32);

    // The list order 3, 5 turns into 5, 3 because contract 5 opens at a lower level than 3.
    EXPECT_EQ(Ids(first->Contracts), (std::vector<int>{5, 3}));
    EXPECT_EQ(Ids(second->Contracts), std::vector<int>{3});
    EXPECT_EQ(Contract(3)->ProductionEntity(), second);
    // Unlike the single link above, this list keeps both claimants in load order.
    EXPECT_EQ(Ids(Contract(3)->ProductionEntities()), (std::vector<int>{30, 31}));
    EXPECT_EQ(Ids(tree->Contracts), (std::vector<int>{5, 7})) << "a tree keeps its list's order and its tutorials";
    EXPECT_TRUE(tree->TutorContracts.empty());
    EXPECT_EQ(Contract(5)->ProductionEntity(), tree);
    // GetContracts leaves out contracts that now point at another building, while Contracts keeps
    // them. Building 30 lost 3 to 31 and 5 to 32, so nothing remains.
    EXPECT_TRUE(first->GetContracts().empty()) << "the buildings initialised later took them all";
    EXPECT_EQ(Ids(second->GetContracts()), std::vector<int>{3});
    EXPECT_EQ(Ids(tree->GetContracts()), (std::vector<int>{5, 7}));
    EXPECT_EQ(entities.Get(32)->IsTree(), true);
}

TEST_F(EntityProductionTest, ContractsOpenByPlayerLevelAndAreSortedStably)
{
    auto mill = Building(R"("contrs": [8, 3, 5])");

    // Ordered by opening level, not by the 8, 3, 5 of the record. The sorted variant starts from
    // this order, which is why 3 stays ahead of 8 on a tie.
    EXPECT_EQ(Ids(mill->Contracts), (std::vector<int>{5, 3, 8}));
    EXPECT_EQ(Ids(mill->GetContractsAvailableByLevel(3)), std::vector<int>{5});
    EXPECT_EQ(Ids(mill->GetContractsAvailableByLevel(600)), (std::vector<int>{5, 3, 8}));
    EXPECT_EQ(Ids(mill->GetContractsAvailableByLevelSorted(600)), (std::vector<int>{3, 8, 5}))
        << "3 and 8 share a sort value and keep their order";
    EXPECT_EQ(mill->GetFutureContract(0)->Id, 3);
    // At level 4 contract 3 is already open, which leaves only 8, and its level is too high to
    // announce.
    EXPECT_EQ(mill->GetFutureContract(4), nullptr) << "level 500 and above is never announced";
    EXPECT_TRUE(mill->NeedToShowContractInFuture(Contract(3).get()));
    EXPECT_FALSE(mill->NeedToShowContractInFuture(Contract(8).get()));
    EXPECT_FALSE(mill->NeedToShowContractInFuture(nullptr));
}

TEST_F(EntityProductionTest, AContractIsTheUsersOnceTheirLevelReachesIt)
{
    auto mill = Building(R"("contrs": [3, 5])");
    // This check has to come before PlayerAtLevel, which sets up the player. Without one the
    // answer is false, even for a contract that opens early.
    EXPECT_FALSE(mill->IsContractAvailableForUser(Contract(5).get())) << "no player";

    PlayerAtLevel(3);
    EXPECT_TRUE(mill->IsContractAvailableForUser(Contract(5).get()));
    EXPECT_FALSE(mill->IsContractAvailableForUser(Contract(3).get()));
    EXPECT_FALSE(mill->IsContractAvailableForUser(Contract(8).get())) << "not this building's";
    // The level bound is inclusive: contract 3 is closed at 3 and open at exactly 4.
    PlayerAtLevel(4);
    EXPECT_TRUE(mill->IsContractAvailableForUser(Contract(3).get()));
}

TEST_F(EntityProductionTest, AContractIsFoundByItsResultItem)
{
    auto mill = Building(R"("contrs": [5, 3])");
    const auto& items = *Game::Static->Items;
    std::shared_ptr<::Contract> found;

    EXPECT_TRUE(mill->TryGetContractWithResultItem(items.Get(10).get(), found));
    EXPECT_EQ(found, Contract(3));
    EXPECT_FALSE(mill->TryGetContractWithResultItem(items.Get(1).get(), found));
    // A miss clears the out parameter. It still held contract 3 from the first call, and a caller
    // could otherwise take that for a match.
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(mill->TryGetContractWithResultItem(nullptr, found));
}

TEST_F(EntityProductionTest, ThePlayersDynamicContractsOfTheBuildingJoinEveryLookup)
{
    // 90 runs once more, 91 has run out, 92 opens at level 6, 93 is another building's.
    auto mill = Building(R"("contrs": [5, 3])");
    // The player must exist first, because the next lines write through Game::User.
    PlayerAtLevel(4);
    Game::User->DynamicStatic = std::make_shared<DynamicStatic>();
    // The keys d90 to d93 are what GetContractById takes, and eid ties a record to its building.
    // Runs left are usecnt minus used: 2 - 1 = 1 for 90 and 1 - 1 = 0 for 91.
    Game::User->DynamicStatic->Update(engine::json::Value::parse(R"({
        "d90": {"id": 90, "eid": 30, "slevel": 2, "sort": 1, "usecnt": 2, "used": 1, "dropmain_res": [{"id": 11, "cnt": 1}]},
        "d91": {"id": 91, "eid": 30, "usecnt": 1, "used": 1, "dropmain_res": [{"id": 60, "cnt": 1}]},
        "d92": {"id": 92, "eid": 30, "slevel": 6, "dropmain_res": [{"id": 61, "cnt": 1}]},
        "d93": {"id": 93, "eid": 31, "dropmain_res": [{"id": 70, "cnt": 1}]}})"),
        nullptr);
    const auto& dynamic = *Game::User->DynamicStatic;
    const auto& items = *Game::Static->Items;
    std::shared_ptr<::Contract> found;

    // 91 is missing because it has no runs left, and 92 because level 6 is above 4.
    EXPECT_EQ(Ids(mill->GetContractsAvailableByLevel(4)), (std::vector<int>{90, 5, 3}))
        << "the dynamic ones that can still run come first";
    EXPECT_EQ(Ids(mill->GetContractsAvailableByLevelSorted(4)), (std::vector<int>{90, 3, 5}));
    EXPECT_TRUE(mill->IsContractAvailableForUser(dynamic.GetContractById("d90").get()));
    EXPECT_FALSE(mill->IsContractAvailableForUser(dynamic.GetContractById("d92").get())) << "level 6";
    EXPECT_FALSE(mill->IsContractAvailableForUser(dynamic.GetContractById("d93").get())) << "not this building's";
    // Lookup by result item ignores the level: 92 is found although the player is at 4 and it
    // opens at 6.
    EXPECT_TRUE(mill->TryGetContractWithResultItem(items.Get(61).get(), found));
    EXPECT_EQ(found, dynamic.GetContractById("d92"));
    EXPECT_TRUE(mill->TryGetContractWithResultItem(items.Get(11).get(), found));
    EXPECT_EQ(found, Contract(5)) << "the building's own contract before a dynamic one";
    // Item 70 is produced only by 93, which belongs to building 31.
    EXPECT_FALSE(mill->TryGetContractWithResultItem(items.Get(70).get(), found));
    EXPECT_EQ(mill->GetFutureContract(2), Contract(3));
    EXPECT_EQ(mill->GetFutureContract(4), dynamic.GetContractById("d92")) << "opens at level 6";
}

TEST_F(EntityProductionTest, StarsTakeTheirTypeFromTheLastBonusGiven)
{
    struct Case {
        const char* Star;
        EntityStar::EntityStarType Type;
        int Value;
        int Time;
    };
    using T = EntityStar::EntityStarType;
    // Hours become seconds, so 2 gives 2 * 3600 = 7200, and a product too large for an int is held
    // at 2147483647. Where money1 and exp are both given, type and value come from exp. A star
    // without a bonus falls back to money with value 0, and its cnt of 40 is not used as the
    // value.
    const Case cases[] = {
        {R"({"hours": 2, "bonus": {"speed": -10}})", T::TYPE_TIME, -10, 7200},
        {R"({"bonus": {"money1": 5, "exp": 3}})", T::TYPE_EXP, 3, 0},
        {R"({"bonus": {"money1": 5}})", T::TYPE_MONEY, 5, 0},
        {R"({"bonus": {"exp": 3, "entity_level": 1}})", T::TYPE_ENTITY_LEVEL, 1, 0},
        {R"({"hours": 1, "cnt": 40})", T::TYPE_MONEY, 0, 3600},
        {R"({"hours": 2147483647})", T::TYPE_MONEY, 0, 2147483647},
    };
    for (const auto& c : cases) {
        auto mill = Building(std::string(R"("stars": [)") + c.Star + "]");
        // Stops the test here on a wrong size, since the lines below index the first star.
        ASSERT_EQ(mill->Stars.size(), 1u) << c.Star;
        EXPECT_EQ(mill->Stars[0].Type, c.Type) << c.Star;
        EXPECT_EQ(mill->Stars[0].Value(), c.Value) << c.Star;
        EXPECT_EQ(mill->Stars[0].Time, c.Time) << c.Star;
    }
}

TEST_F(EntityProductionTest, ABoostTicketTakesOneUnlessTheCountIsGiven)
{
    struct Case {
        const char* Members;
        std::optional<ItemCount> Ticket;
    };
    // A ticket id of 0 means no ticket, even when a count of 3 comes with it.
    const Case cases[] = {
        {R"("ticket": 0, "ticket_count": 3)", std::nullopt},
        {R"("ticket": 61)", ItemCount(61, 1)},
        {R"("ticket": 61, "ticket_count": 3)", ItemCount(61, 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Building(c.Members)->TicketItem(), c.Ticket) << c.Members;
    }
}

TEST_F(EntityProductionTest, OnlyBuildingsAllowedInTheZooAreAttractionsAndTheirLevelTwoItemBuildsThem)
{
    // Has to be created before the load, because the missing build price is reported while the
    // entities are read.
    LogRecorder log;
    // 31, 32 and 33 list area 999 and become attractions. 30 lists no areas and 34 only area 2000,
    // so both stay out.
    auto& entities = LoadEntities(R"({"production": {
        "30": {"id": 30},
        "31": {"id": 31, "areas": {"1": 1, "999": 1}, "lvls": {"1": {}, "2": {"it_bld": [{"id": 70, "cnt": 1}, {"id": 1, "cnt": 9}]}}},
        "32": {"id": 32, "areas": {"999": 1}, "lvls": {"1": {}, "2": {}}},
        "33": {"id": 33, "areas": {"999": 1}},
        "34": {"id": 34, "areas": {"2000": 1}}}})");
    auto swing = Game::Static->Items->Get(70);

    EXPECT_EQ(Ids(entities.ZooAttractionsEntities), (std::vector<int>{31, 32, 33}));
    // A missing area list permits the farm, yet it does not permit the zoo, as building 30 shows
    // next.
    EXPECT_TRUE(EntityProduction::CanPlaceOnArea(std::nullopt, Areas::FARM));
    EXPECT_FALSE(Get<EntityProduction>(30)->CanPlaceInZoo);
    EXPECT_FALSE(Get<EntityProduction>(34)->CanPlaceInZoo);
    // The link runs both ways: the building holds the item from its level 2 price, and that item's
    // EntityId holds the building.
    EXPECT_EQ(Get(31)->ZooBuildItem, swing);
    EXPECT_TRUE(Get(31)->isZooAttraction());
    EXPECT_EQ(swing->EntityId, 31);
    EXPECT_TRUE(swing->isZooAttractionUnlock());
    EXPECT_EQ(Game::Static->Items->Get(1)->EntityId, 0) << "only the first price item";
    EXPECT_EQ(Get(32)->ZooBuildItem, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "32"), 1u) << "an attraction without a build price is reported";
    EXPECT_EQ(Get(33)->ZooBuildItem, nullptr) << "one level: nothing to build";
}

TEST_F(EntityProductionTest, WorkersNeedTheHouseLevelsGivenPerWorkerNumber)
{
    // For building 30, worker 2 has no need_level, worker 4 lies beyond n = 3, and "01" is not the
    // key of worker 1. That leaves level 2 for worker 1 and level 4 for worker 3, although "3" is
    // written first.
    auto& entities = LoadEntities(R"({
        "production": {
            "30": {"id": 30, "workers": {"house": 50, "n": 3, "data": {"3": {"need_level": 4}, "1": {"need_level": 2},
                                                                       "2": {}, "4": {"need_level": 9}, "01": {"need_level": 7}}}},
            "31": {"id": 31, "workers": {"house": 30, "n": 1, "data": {"1": {"need_level": 3}}}},
            "32": {"id": 32}},
        "workershouse": {"50": {"id": 50, "lvls": {"1": {}, "2": {}, "3": {}, "4": {}}}}})");
    auto workers = Get<EntityProduction>(30)->WorkersData;
    auto house = Get<EntityWorkerHouse>(50);

    ASSERT_NE(workers, nullptr);
    EXPECT_EQ(workers->NeedLevels, (std::vector<int>{2, 4})) << "workers 1 and 3, in worker order";
    EXPECT_EQ(workers->MainEntity(), entities.Get(30));
    EXPECT_EQ(workers->HouseEntity(), house);
    // Only building 30 registers with the house, since 31 names building 30 as its house.
    ASSERT_EQ(house->WorkersFor.size(), 1u);
    EXPECT_EQ(house->WorkersFor[0], workers);
    EXPECT_EQ(Get<EntityProduction>(31)->WorkersData->HouseEntity(), nullptr) << "not a worker house";
    EXPECT_EQ(Get<EntityProduction>(32)->WorkersData, nullptr);

    EXPECT_EQ(house->MinLevel()->Id, 1);
    // The index counts from 1 into NeedLevels, which has two entries, so 0, -1 and 3 are out of
    // range and change nothing.
    for (int index : {0, -1, 3}) {
        workers->UpdateHouseMinLevel(index);
    }
    EXPECT_EQ(house->MinLevel()->Id, 1) << "no such worker";
    // Index 2 picks the second entry of {2, 4} and raises the minimum to 4. Index 1 then asks for
    // 2, which is lower and ignored.
    workers->UpdateHouseMinLevel(2);
    EXPECT_EQ(house->MinLevel()->Id, 4) << "the second worker read is worker 3";
    workers->UpdateHouseMinLevel(1);
    EXPECT_EQ(house->MinLevel()->Id, 4) << "the lowest level never falls";
    house->UpdateMinLevel(5);
    EXPECT_EQ(house->MinLevel(), nullptr) << "no level 5";
}

TEST_F(EntityProductionTest, WorkersAreReadOnlyUpToTheirCount)
{
    struct Case {
        const char* Workers;
        std::vector<int> NeedLevels;
    };
    // Without n no worker is read, and without data there is nothing to read. A huge n adds no
    // entries: only worker 2 is present, and the key x is not a worker number.
    const Case cases[] = {
        {R"({"house": 50, "data": {"1": {"need_level": 2}}})", {}},
        {R"({"house": 50, "n": 2})", {}},
        {R"({"house": 50, "n": 2000000000, "data": {"2": {"need_level": 3}, "x": {"need_level": 1}}})", {3}},
    };
    for (const auto& c : cases) {
        auto mill = Building(std::string(R"("workers": )") + c.Workers);
        ASSERT_NE(mill->WorkersData, nullptr) << c.Workers;
        // The id is kept as given, although these records declare no house 50.
        EXPECT_EQ(mill->WorkersData->HouseEntityId, 50) << c.Workers;
        EXPECT_EQ(mill->WorkersData->NeedLevels, c.NeedLevels) << c.Workers;
    }
}

} // namespace
