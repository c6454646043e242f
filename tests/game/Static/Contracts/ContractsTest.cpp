/*
 * Tests contracts from their JSON to the answers the game asks of them: results, lookups, icons,
 * availability, full drops and the time to run. Most tests load small item, drop and contract
 * files into Game::Static and read the records back; dynamic and story contracts are mostly read
 * from text one by one with Read. Player data such as level, stories, academy, stars and buffs
 * hangs on Game::User, so a test sets up the player before the calls that depend on it. The last
 * tests add the academy's bonus and the time with its stars and boosters.
 */
#include "game/Static/CatalogueFixture.h"
#include "game/Static/Items/ItemCountPrinter.h"

#include "Core/GameTime.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/DynamicContract.h"
#include "Static/Contracts/StoryContract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Items/Items.h"
#include "User/Academy/UserAcademy.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffs.h"
#include "User/DynamicStatic.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/EntityStars/UserEntityStars.h"
#include "User/Map/UserMapObject.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Counts = std::vector<ItemCount>;

// Items 1, 2 and 3 are the base items that a main result skips over, item 3 counting as
// experience. Item 40 names story island 101 in island_end, which the island test relies on.
constexpr const char* ItemsFile = R"({"items": {
    "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
    "10": {"id": 10, "#id": "Wheat"}, "11": {"id": 11, "#id": "Corn"}, "20": {"id": 20, "#id": "Egg"},
    "30": {"id": 30, "#id": "Chicken_Food"}, "40": {"id": 40, "#id": "Island_Jam", "island_end": 101}}})";

// Drop 1: only base items; 2: wheat and experience; 3: eggs and crystals; 4: experience only.
constexpr const char* DropsFile = R"({
    "1": {"it": {"1": "items:3", "2": "items:1"}, "cnt": {"1": 10, "2": 20}},
    "2": {"it": {"1": "items:3", "2": "items:10"}, "cnt": {"1": 4, "2": 2}},
    "3": {"it": {"1": "items:2", "2": "items:20"}, "cnt": {"1": 5, "2": 1}},
    "4": {"it": {"1": "items:3"}, "cnt": {"1": 3}}})";

class ContractsTest : public test::CatalogueFixture {
protected:
    // Hides the fixture's Load, which is why tests that load other files call
    // CatalogueFixture::Load by its full name. Items and drops go in the same answer as the
    // contracts that refer to them. The result is null when the file has no contract of that id.
    static std::shared_ptr<FarmContract> Load(const std::string& contracts, int id = 1)
    {
        CatalogueFixture::Load({{"items.json", ItemsFile}, {"drops.json", DropsFile}, {"contr.json", contracts}});
        return Game::Static->Contracts->Get(id);
    }

    // Makes a whole new player, so whatever a test had put on Game::User before is gone; stories,
    // buffs or dynamic contracts must be set after this call.
    static void PlayerAtLevel(int level)
    {
        Game::User = std::make_shared<UserData>();
        Game::User->Level = std::make_shared<GameLevel>();
        Game::User->Level->SetId(level);
    }

    static const Item* ItemOf(int id) { return Game::Static->Items->Get(id).get(); }

    static std::vector<int> Ids(const std::vector<std::shared_ptr<FarmContract>>& contracts)
    {
        std::vector<int> ids;
        for (const auto& contract : contracts) {
            ids.push_back(contract->Id);
        }
        return ids;
    }

    // Reads one record outside the catalogue and calls OnDeserialized on the copy it returns. Text
    // that does not parse fails the test but still returns a default record, since a function with
    // a return value cannot use ASSERT.
    template <class T>
    static T Read(const std::string& json)
    {
        auto record = engine::json::FromText<T>(json);
        EXPECT_TRUE(record.has_value()) << json;
        T value = record.value_or(T{});
        value.OnDeserialized();
        return value;
    }
};

TEST_F(ContractsTest, ResultsComeFromTheDropsElseFromTheFirstInputItem)
{
    struct Case {
        const char* Name;
        const char* Keys;
        int Exp;
        std::optional<ItemCount> Result;
        std::optional<ItemCount> ShowResult;
        std::optional<ItemCount> StartResult;
    };
    // Drop 1 holds 10 experience and 20 coins, all base items, so the result falls back to
    // crystals, of which it has none: count 0. Drop 2 skips its experience and gives 2 wheat. With
    // start drop 4 the experience is 3 in place of drop 2's 4, not the sum of 7. Shown drop 3
    // skips 5 crystals and gives 1 egg, while the real result stays wheat.
    const Case cases[] = {
        {"main drop of base items only: its crystals", R"("dropmain": 1)", 10, ItemCount(2, 0), ItemCount(2, 0),
            std::nullopt},
        {"main drop: its first other item", R"("dropmain": 2)", 4, ItemCount(10, 2), ItemCount(10, 2), std::nullopt},
        {"a start drop's experience wins", R"("dropmain": 2, "start_drop": 4)", 3, ItemCount(10, 2), ItemCount(10, 2),
            ItemCount(2, 0)},
        {"shown drop", R"("dropmain": 2, "dropmain_show": 3)", 4, ItemCount(10, 2), ItemCount(20, 1), std::nullopt},
        {"no main drop: the first input", R"("in_it": [{"id": 11, "cnt": 3}, {"id": 10, "cnt": 1}])", 0,
            ItemCount(11, 3), ItemCount(11, 3), std::nullopt},
        {"unknown main drop: the first input", R"("dropmain": 99, "in_it": [{"id": 30, "cnt": 1}])", 0,
            ItemCount(30, 1), ItemCount(30, 1), std::nullopt},
        {"nothing to go by", R"("dropmain": 99)", 0, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // Each case loads contract 1 again into the same Game::Static with its own keys after the
        // fixed ones, so nothing of the former case's drops may remain in the results.
        auto contract = Load(std::string(R"({"1": {"id": 1, "time": 60, )") + c.Keys + "}}");
        ASSERT_NE(contract, nullptr) << c.Name;

        EXPECT_EQ(contract->GetExp(false), c.Exp) << c.Name;
        EXPECT_EQ(contract->Result(), c.Result) << c.Name;
        EXPECT_EQ(contract->ShowResult(), c.ShowResult) << c.Name;
        EXPECT_EQ(contract->StartResult(), c.StartResult) << c.Name;
        EXPECT_EQ(contract->DropOnStart(), c.StartResult.has_value()) << c.Name;
    }
}

TEST_F(ContractsTest, AMergedContractDerivesItsResultsFromItsNewDrops)
{
    // The pointer is held across the next load to show that a reload fills the same object, so
    // holders elsewhere see the new data.
    auto held = Load(R"({"1": {"id": 1, "dropmain": 2, "dropmain_show": 3, "start_drop": 4},
        "2": {"id": 2, "dropmain": 1}})");
    ASSERT_EQ(held->Result(), ItemCount(10, 2));

    // The newer contract 1 has neither a shown drop nor a start drop. Results derived from the old
    // ones must be cleared, not just overwritten when a new key comes. Drop 3 carries no
    // experience, so GetExp falls from 3 to 0.
    CatalogueFixture::Load({{"contr.json", R"({"1": {"id": 1, "dropmain": 3, "in_it": [{"id": 30, "cnt": 2}]},
        "3": {"id": 3, "in_it": [{"id": 11, "cnt": 1}]}})"}});
    const auto& contracts = *Game::Static->Contracts;

    ASSERT_EQ(contracts.Get(1), held) << "the record keeps its identity";
    EXPECT_EQ(held->Result(), ItemCount(20, 1));
    EXPECT_EQ(held->ShowResult(), ItemCount(20, 1)) << "no shown drop any more";
    EXPECT_EQ(held->StartResult(), std::nullopt);
    EXPECT_EQ(held->GetExp(false), 0);
    EXPECT_EQ(contracts.Get(2), nullptr) << "gone from the newer file";
    EXPECT_EQ(contracts.Get(3)->Result(), ItemCount(11, 1));

    CatalogueFixture::Load({{"contr.json", R"({"1": {"id": 1, "in_it": [{"id": 30, "cnt": 2}]}})"}});
    EXPECT_EQ(held->Result(), ItemCount(30, 2)) << "without a main drop the input is the result again";
}

TEST_F(ContractsTest, LookupsGoInCatalogueOrder)
{
    // The order of the file, 5, 3, 7, differs from the order of the ids, so a lookup that sorted
    // by id would give 3 where 5 is expected.
    Load(R"({
        "5": {"id": 5, "dropmain": 2, "in_it": [{"id": 11, "cnt": 1}], "slevel": 4},
        "3": {"id": 3, "dropmain": 2, "in_it": [{"id": 30, "cnt": 1}, {"id": 11, "cnt": 2}], "slevel": 1},
        "7": {"id": 7, "dropmain": 3, "in_it": [{"id": 10, "cnt": 1}]}})");
    const auto& contracts = *Game::Static->Contracts;
    // slevel becomes MinPlayerLevel: 4 for contract 5 fails the filter, 1 for contract 3 passes,
    // and contract 7, without a slevel, passes too.
    auto atLevelBelow3 = [](const FarmContract& contract) { return contract.MinPlayerLevel < 3; };

    EXPECT_EQ(contracts.GetFirstByResultItem(ItemOf(10))->Id, 5);
    EXPECT_EQ(contracts.GetFirstByResultItem(ItemOf(10), atLevelBelow3)->Id, 3);
    EXPECT_EQ(contracts.GetFirstByResultItem(ItemOf(20), atLevelBelow3)->Id, 7);
    EXPECT_EQ(contracts.GetFirstByResultItem(ItemOf(30)), nullptr);
    EXPECT_EQ(contracts.GetFirstByResultItem(nullptr), nullptr);
    EXPECT_EQ(Ids(contracts.GetAllByResultItem(ItemOf(10))), (std::vector<int>{5, 3}));
    EXPECT_TRUE(contracts.GetAllByResultItem(nullptr).empty());
    EXPECT_EQ(contracts.GetFirstByInItem(ItemOf(11))->Id, 5);
    EXPECT_EQ(contracts.GetFirstByInItem(ItemOf(30))->Id, 3);
    EXPECT_EQ(contracts.GetFirstByInItem(ItemOf(20)), nullptr);
    EXPECT_EQ(contracts.GetFirstByInItem(nullptr), nullptr);
    EXPECT_EQ(contracts.GetById(7)->Id, 7);
    EXPECT_EQ(contracts.GetById(0), nullptr);
    EXPECT_EQ(contracts.GetById(-1), nullptr);
}

TEST_F(ContractsTest, TheCurrentPlayersDynamicContractsFollowTheCatalogueInEveryLookup)
{
    Load(R"({"5": {"id": 5, "dropmain": 2, "in_it": [{"id": 11, "cnt": 1}]}})");
    const auto& contracts = *Game::Static->Contracts;
    // Asked before a player exists, so the lookup by string id has to cope with an empty
    // Game::User.
    EXPECT_EQ(contracts.GetById("d1"), nullptr) << "no player";
    PlayerAtLevel(1);
    Game::User->DynamicStatic = std::make_shared<DynamicStatic>();
    Game::User->DynamicStatic->Update(engine::json::Value::parse(R"({
        "d1": {"eid": 300, "in_it": [{"id": 30, "cnt": 1}], "dropmain_res": [{"id": 20, "cnt": 1}]},
        "d2": {"eid": 300, "in_it": [{"id": 11, "cnt": 1}], "dropmain_res": [{"id": 10, "cnt": 1}]}})"),
        nullptr);

    EXPECT_EQ(contracts.AllWithDynamic().size(), 3U);
    EXPECT_EQ(contracts.GetFirstByResultItem(ItemOf(10))->Id, 5) << "the catalogue comes first";
    EXPECT_EQ(contracts.GetFirstByResultItem(ItemOf(20)), contracts.GetById("d1"));
    EXPECT_EQ(contracts.GetAllByResultItem(ItemOf(10)).size(), 2U);
    EXPECT_EQ(contracts.GetFirstByInItem(ItemOf(30)), contracts.GetById("d1"));
    EXPECT_EQ(contracts.GetById("d2")->StringId, "d2");
    EXPECT_EQ(contracts.GetById("D2"), nullptr);
}

TEST_F(ContractsTest, TheIconIsTheSecondIconElseTheIconElseTheShownResultItems)
{
    Load(R"({"1": {"id": 1, "icon": "Wheat", "icon2": "Wheat_gold", "dropmain": 3}, "2": {"id": 2, "icon": "Wheat",
        "dropmain": 3}, "3": {"id": 3, "dropmain": 2, "dropmain_show": 3}, "4": {"id": 4, "dropmain": 99}})");
    const auto& contracts = *Game::Static->Contracts;

    // The sources are tried in turn: contract 1 has both icons and takes icon2, 2 takes its icon,
    // and 3 has none and takes the picture of its shown item 20, not of its result, item 10.
    // Contract 4 has an unknown drop and no input, hence no item and an empty path.
    EXPECT_EQ(contracts.Get(1)->GetIconPath(), "img/icons/Wheat_gold");
    EXPECT_EQ(contracts.Get(2)->GetIconPath(), "img/icons/Wheat");
    EXPECT_EQ(contracts.Get(3)->GetIconPath(), ItemOf(20)->Icon());
    EXPECT_EQ(contracts.Get(4)->GetIconPath(), "");
}

TEST_F(ContractsTest, NameIsTheDescriptionKeysTextElseTheResultItemsName)
{
    Load(R"({"1": {"id": 1, "dropmain": 2, "contr_desc": "contr_bread"}, "2": {"id": 2, "dropmain": 2},
        "3": {"id": 3, "dropmain": 99}})");
    const auto& contracts = *Game::Static->Contracts;

    EXPECT_EQ(contracts.Get(1)->Name(), Game::Localize("contr_bread"));
    EXPECT_EQ(contracts.Get(2)->Name(), ItemOf(10)->Name());
    EXPECT_EQ(contracts.Get(3)->Name(), "");
}

TEST_F(ContractsTest, FullDropIsTheResultAndTheExperience)
{
    Load(R"({"1": {"id": 1, "dropmain": 2}, "2": {"id": 2, "in_it": [{"id": 30, "cnt": 1}]}})");

    // The result comes first and the experience last, as item 3. Contract 2 has no experience, and
    // its list ends after the result with no entry of count 0.
    EXPECT_EQ(Game::Static->Contracts->Get(1)->GetFullDrop(false), (Counts{ItemCount(10, 2), ItemCount(3, 4)}));
    EXPECT_EQ(Game::Static->Contracts->Get(2)->GetFullDrop(false), Counts{ItemCount(30, 1)});
}

TEST_F(ContractsTest, AvailableFromItsPlayerLevel)
{
    auto contract = Load(R"({"1": {"id": 1, "slevel": 3}})");
    EXPECT_FALSE(contract->IsAvailableByLevel()) << "no player";

    // The level is compared inclusively: slevel 3 is closed at 2 and open at 3.
    PlayerAtLevel(2);
    EXPECT_FALSE(contract->IsAvailableByLevel());
    PlayerAtLevel(3);
    EXPECT_TRUE(contract->IsAvailableByLevel());
}

TEST_F(ContractsTest, AResultThatNeedsAStoryIslandWaitsForThatIslandsStory)
{
    auto contract = Load(R"({"1": {"id": 1, "in_it": [{"id": 40, "cnt": 1}]}, "2": {"id": 2, "in_it": [{"id": 10, "cnt": 1}]},
        "3": {"id": 3, "slevel": 5, "in_it": [{"id": 40, "cnt": 1}]}})");
    const auto& plain = *Game::Static->Contracts->Get(2);
    const auto& highLevel = *Game::Static->Contracts->Get(3);
    PlayerAtLevel(3);
    // UserStories takes a raw pointer back to the player that owns it, so it must be made after
    // PlayerAtLevel and not outlive that player.
    Game::User->UserStories = std::make_shared<UserStories>(Game::User.get());

    EXPECT_FALSE(contract->IsAvailableByIsland()) << "island 101 not complete";
    EXPECT_FALSE(contract->IsAvailable());
    EXPECT_TRUE(plain.IsAvailableByIsland()) << "no island asked for";
    EXPECT_TRUE(plain.IsAvailable());

    Game::User->UserStories->GetUserStory(101).StoryProgress.MarkAsComplete();
    EXPECT_TRUE(contract->IsAvailable());
    // Contract 3 asks for level 5 and the player has 3: both conditions must hold together.
    EXPECT_FALSE(highLevel.IsAvailable()) << "the island is done but the level is not";
    EXPECT_TRUE(Read<DynamicContract>(R"({"eid": 300})").IsAvailableByIsland()) << "no result at all";
}

TEST_F(ContractsTest, ADynamicContractIsAvailableWhileRunsAreLeft)
{
    CatalogueFixture::Load({{"items.json", ItemsFile}});
    PlayerAtLevel(3);
    // UsedLocal starts from used, here 1 of 2 runs. Raising it to 2 leaves no run, and IsAvailable
    // turns false though no other condition changed.
    auto contract = Read<DynamicContract>(R"({"eid": 300, "usecnt": 2, "used": 1, "dropmain_res": [{"id": 20, "cnt": 2}]})");

    EXPECT_TRUE(contract.IsAvailable());
    contract.UsedLocal = 2;
    EXPECT_FALSE(contract.IsAvailable()) << "both runs used";
}

TEST_F(ContractsTest, FlagsAndLimitsAreRead)
{
    // The flags come in three spellings: the text "1" and the number 1 both read as true, while a
    // JSON true reads as false.
    auto contract = Load(R"({"1": {"id": 1, "chcontr": "1", "tutor": 1, "side_view": true, "hint_no_items": "hint_1",
        "force_it": {"id": 2, "cnt": 3}, "sort": 4}, "2": {"id": 2, "elevel": 9}})");
    const auto& other = *Game::Static->Contracts->Get(2);

    EXPECT_TRUE(contract->NeedServerAnswer);
    EXPECT_TRUE(contract->IsTutor);
    EXPECT_FALSE(contract->SidePanel) << "a catalogue flag is true only for 1";
    EXPECT_EQ(contract->HintNoItems, "hint_1");
    EXPECT_EQ(contract->SpeedUpPrice, ItemCount(2, 3));
    EXPECT_EQ(contract->Sort, 4);
    // A contract without elevel has no upper level limit, expressed as the largest int so that a
    // comparison needs no special case.
    EXPECT_EQ(contract->MaxPlayerLevel, std::numeric_limits<int>::max());
    EXPECT_EQ(other.MaxPlayerLevel, 9);
}

TEST_F(ContractsTest, ADynamicContractYieldsItsResultListAndCountsItsRuns)
{
    CatalogueFixture::Load({{"items.json", ItemsFile}});
    // tm wins over time, 90 over 10. The list is split: its first entry, 2 eggs, is the result,
    // and the entry of item 3 becomes the experience of 7, which GetFullDrop puts at the end
    // again.
    auto contract = Read<DynamicContract>(R"({"eid": 300, "tm": 90, "time": 10, "usecnt": 2, "used": 1,
        "in_it": [{"id": 30, "cnt": 1}], "dropmain_res": [{"id": 20, "cnt": 2}, {"id": 3, "cnt": 7}]})");

    EXPECT_EQ(contract.Time, 90);
    EXPECT_EQ(contract.EntityId, 300);
    EXPECT_EQ(contract.Result(), ItemCount(20, 2));
    EXPECT_EQ(contract.ShowResult(), ItemCount(20, 2));
    EXPECT_EQ(contract.GetExp(true), 7);
    EXPECT_EQ(contract.GetFullDrop(true), (Counts{ItemCount(20, 2), ItemCount(3, 7)}));
    EXPECT_EQ(contract.UsedLocal, 1);
    EXPECT_TRUE(contract.CanRunCount());
    contract.UsedLocal += 1;
    EXPECT_FALSE(contract.CanRunCount()) << "usecnt 2, used 1 and one local run";
}

TEST_F(ContractsTest, ADynamicContractWithoutAResultListKeepsItsInputAsResult)
{
    CatalogueFixture::Load({{"items.json", ItemsFile}});
    // The input stands in for the result but is not given out: GetFullDrop is empty, whereas a
    // catalogue contract without a main drop lists its input there.
    auto withInput = Read<DynamicContract>(R"({"eid": 300, "tm": 90, "in_it": [{"id": 30, "cnt": 1}]})");
    auto bare = Read<DynamicContract>(R"({"eid": 300, "tm": 90})");

    EXPECT_EQ(withInput.Result(), ItemCount(30, 1));
    EXPECT_EQ(withInput.GetExp(true), 0);
    EXPECT_TRUE(withInput.GetFullDrop(true).empty());
    EXPECT_EQ(bare.Result(), std::nullopt);
    EXPECT_EQ(bare.ShowResult(), std::nullopt);
    EXPECT_TRUE(bare.CanRunCount()) << "one run by default";
}

TEST_F(ContractsTest, AStoryContractIsPricedInCrystalsAndYieldsItsFirstOutput)
{
    CatalogueFixture::Load({{"items.json", ItemsFile}});
    auto contract = Read<StoryContract>(R"({"id": 4, "tm": 300, "entity": 5001, "speedup": 6, "max_cnt": 2,
        "in_items": [{"id": 10, "cnt": 2}], "out_items": [{"id": 20, "cnt": 1}, {"id": 11, "cnt": 1}]})");
    // Has an input but no output: a story contract does not fall back to its input, so its result
    // is empty. A missing speedup still gives a price, 0 crystals.
    auto withoutOutput = Read<StoryContract>(R"({"id": 5, "in_items": [{"id": 10, "cnt": 2}]})");

    EXPECT_EQ(contract.Time, 300);
    EXPECT_EQ(contract.ProductionEntityId, 5001);
    EXPECT_EQ(contract.MaxCount, 2);
    EXPECT_EQ(contract.InItems, Counts{ItemCount(10, 2)});
    EXPECT_EQ(contract.SpeedUpPrice, ItemCount(2, 6));
    EXPECT_EQ(contract.Result(), ItemCount(20, 1));
    EXPECT_EQ(contract.ShowResult(), ItemCount(20, 1));
    EXPECT_EQ(withoutOutput.Result(), std::nullopt);
    EXPECT_EQ(withoutOutput.SpeedUpPrice, ItemCount(2, 0));
}

TEST_F(ContractsTest, TheSampleContractsLoadWithTheirResults)
{
    // The expected ids and counts below are those of the files in data/sample, so a change of the
    // sample has to be followed here.
    Game::Static->LoadWithCrc(*test::SamplePart());
    const auto& contracts = *Game::Static->Contracts;

    ASSERT_EQ(contracts.All->size(), 11u);
    EXPECT_EQ(contracts.Get(1)->Result(), ItemCount(10, 2));
    EXPECT_EQ(contracts.Get(1)->GetExp(false), 1);
    EXPECT_EQ(contracts.Get(3)->Result(), ItemCount(30, 3));
    EXPECT_EQ(contracts.Get(4)->Result(), ItemCount(20, 1));
    EXPECT_EQ(contracts.Get(4)->StartResult(), std::nullopt) << "start drop 0 names none";
    EXPECT_TRUE(contracts.Get(5)->IsTutor);
    EXPECT_EQ(contracts.Get(7)->Result(), ItemCount(22, 1)) << "the dogs house's truffle";
    EXPECT_EQ(contracts.Get(1010)->Result(), ItemCount(1015, 2)) << "the mine's stones";
    const auto& eggs = *contracts.Get(6);
    EXPECT_EQ(eggs.StartResult(), ItemCount(2, 2)) << "a start drop of currencies gives its crystals";
    EXPECT_EQ(eggs.ShowResult(), ItemCount(10, 2));
    EXPECT_EQ(eggs.GetIconPath(), "img/icons/Egg_basket");
    EXPECT_TRUE(eggs.SidePanel);
}

TEST_F(ContractsTest, BuildingLookupsFollowTheEntitiesThatListTheContracts)
{
    Game::Static->LoadWithCrc(*test::SamplePart());
    const auto& contracts = *Game::Static->Contracts;
    const auto& entities = *Game::Static->Entities;
    // The lookup has three kinds of answer: a list with contract 4 for item 30, an empty list for
    // an item that no animal house takes, and no list at all for a null item.
    auto cote = contracts.GetCoteContractsByInItem(ItemOf(30));

    ASSERT_TRUE(cote.has_value());
    EXPECT_EQ(Ids(*cote), std::vector<int>{4});
    EXPECT_EQ(contracts.GetCoteContractsByInItem(ItemOf(10)), std::vector<std::shared_ptr<FarmContract>>{})
        << "wheat goes into the mill and the field, not into an animal house";
    EXPECT_EQ(contracts.GetCoteContractsByInItem(nullptr), std::nullopt);
    EXPECT_EQ(contracts.GetFirstByProductionBaseEntity(entities.Get(300).get())->Id, 3);
    EXPECT_EQ(contracts.GetFirstByProductionBaseEntity(entities.Get(200).get())->Id, 1);
    EXPECT_EQ(contracts.GetFirstByProductionBaseEntity(entities.Get(320).get()), nullptr);
    EXPECT_EQ(contracts.GetFirstByProductionBaseEntity(nullptr), nullptr);
}

TEST_F(ContractsTest, ADynamicContractsBuildingIsItsProductionEntity)
{
    Game::Static->LoadWithCrc(*test::SamplePart());
    const auto& entities = *Game::Static->Entities;
    auto contract = Read<DynamicContract>(R"({"eid": 300, "tm": 60, "dropmain_res": [{"id": 20, "cnt": 1}]})");

    EXPECT_EQ(contract.ProductionEntity(), entities.Get(300));
    // Setting the building writes its id into EntityId, and assigning EntityId changes the
    // building in turn: it is looked up from the id, not held from the earlier call.
    contract.SetProductionEntity(std::dynamic_pointer_cast<EntityProduction>(entities.Get(310)));
    EXPECT_EQ(contract.EntityId, 310);
    contract.EntityId = 320;
    EXPECT_EQ(contract.ProductionEntity(), nullptr) << "a silo runs no contracts";
    contract.EntityId = 999999;
    EXPECT_EQ(contract.ProductionEntity(), nullptr);
}

TEST_F(ContractsTest, ABuildingListsTheCataloguesContractsThenThePlayersDynamicOnes)
{
    Game::Static->LoadWithCrc(*test::SamplePart());
    const auto& mill = *Game::Static->Entities->Get(300);
    // A copy of the list taken while there is no player, thus the catalogue's contracts alone; the
    // later list is measured against it.
    const auto catalogue = mill.GetContracts();
    PlayerAtLevel(1);
    Game::User->DynamicStatic = std::make_shared<DynamicStatic>();
    Game::User->DynamicStatic->Update(
        engine::json::Value::parse(R"({"d1": {"eid": 300}, "d2": {"eid": 310}})"), nullptr);

    const auto all = mill.GetContracts();
    // One more, not two: d2 names entity 310 and belongs to another building.
    ASSERT_EQ(all.size(), catalogue.size() + 1);
    EXPECT_EQ(all.back(), Game::User->DynamicStatic->GetContractById("d1"));
    EXPECT_EQ(mill.GetDynamicContracts().size(), 1U);
    EXPECT_EQ(mill.GetDynamicContractsAsDynamic().front()->StringId, "d1");
}

TEST_F(ContractsTest, TheAcademysHarvestCountReplacesTheCountOfItsItem)
{
    // Contract 1 makes two wheat and 4 experience; at level 1 the academy's
    // wheat node gives two more wheat and 9 experience above the contract's.
    CatalogueFixture::Load({{"items.json", ItemsFile}, {"drops.json", DropsFile},
        {"contr.json", R"({"1": {"id": 1, "dropmain": 2, "time": 60}})"},
        {"tree_items.json", R"({"1": {"id": 1, "#id": "wheat", "l": 2, "type": 1, "item": 10,
            "levels": {"1": {"cnt": 2, "exp": 9}, "2": {}}}})"}});
    const auto& contract = *Game::Static->Contracts->Get(1);
    PlayerAtLevel(1);

    EXPECT_EQ(Contract::GetItemCountWithAcademyBonus(ItemCount(10, 2)), ItemCount(10, 2)) << "no academy";
    Game::User->Academy = std::make_shared<UserAcademy>(Game::Static->AcademyTreeData);
    // Node 1 at level 1, the level whose bonus is 2 wheat and 9 experience; level 2 is there but
    // empty.
    const UserAcademy::Levels levels{{1, 1}};
    Game::User->Academy->Update(&levels);

    // The count passed in, 7, has no part in the answer: 4 is the contract's own 2 plus the node's
    // 2.
    EXPECT_EQ(Contract::GetItemCountWithAcademyBonus(ItemCount(10, 7)), ItemCount(10, 4)) << "replaced, not added";
    EXPECT_EQ(Contract::GetItemCountWithAcademyBonus(ItemCount(20, 1)), ItemCount(20, 1)) << "no node for eggs";
    EXPECT_EQ(contract.ResultWithAcademy(), ItemCount(10, 4));
    EXPECT_EQ(contract.Result(), ItemCount(10, 2)) << "the contract keeps its own result";
    // With the bonus, experience is 4 from the drop plus 9 from the node, 13. The false argument
    // leaves the academy out of both entries.
    EXPECT_EQ(contract.GetFullDrop(true), (Counts{ItemCount(10, 4), ItemCount(3, 13)})) << "what a collect adds";
    EXPECT_EQ(contract.GetFullDrop(false), (Counts{ItemCount(10, 2), ItemCount(3, 4)}));
    EXPECT_EQ(contract.GetExp(false), 4);
}

// A mill with a -10 % star making wheat (contract 1, an hour), an apple tree
// and a berry bush (contracts 2 and 3, 100 s each), and contracts 4 and 5 (5 s
// and 7 s of wheat) that no building lists; academy node 1 speeds the mill by
// 5 %, node 2 wheat by 10 %.
constexpr const char* TimedEntities = R"({
    "production": {"300": {"id": 300, "#id": "Mill", "type": "production", "lvls": {"1": {"slots": 2}},
        "contrs": [1, 6, 7], "stars": [{"hours": 1, "cnt": 1, "bonus": {"speed": -10}}]}},
    "fruittrees": {"330": {"id": 330, "#id": "AppleTree", "type": "fruittrees", "lvls": {"1": {"slots": 1}}, "contrs": [2]}},
    "berrytrees": {"340": {"id": 340, "#id": "Raspberry", "type": "berrytrees", "lvls": {"1": {"slots": 1}}, "contrs": [3]}}})";
// Contract 4 is in no entity's list, so no building is known for it. Contracts 6 and 7 belong to
// the mill and last 5 and 7 s, which a 50 % booster halves to 2.5 and 3.5 for the rounding cases.
constexpr const char* TimedContracts = R"({
    "1": {"id": 1, "time": 3600, "dropmain": 2}, "2": {"id": 2, "time": 100, "in_it": [{"id": 11, "cnt": 1}]},
    "3": {"id": 3, "time": 100, "in_it": [{"id": 20, "cnt": 1}]}, "4": {"id": 4, "time": 100, "dropmain": 2},
    "6": {"id": 6, "time": 5, "dropmain": 2}, "7": {"id": 7, "time": 7, "dropmain": 2}})";
// Node 1 is tied to entity 300 and node 2 to item 10, so one follows the building and the other
// the result.
constexpr const char* TimedTree = R"({
    "1": {"id": 1, "#id": "mill_speed", "l": 2, "type": 2, "entity": [300], "levels": {"1": {"speed": 5}, "2": {}}},
    "2": {"id": 2, "#id": "wheat_speed", "l": 2, "type": 1, "item": 10, "levels": {"1": {"speed": 10}, "2": {}}}})";

TEST_F(ContractsTest, TheTimeTakesTheStarAlwaysAndTheFirstFittingBuffAndTheAcademyWithBuffs)
{
    CatalogueFixture::Load({{"items.json", ItemsFile}, {"drops.json", DropsFile}, {"contr.json", TimedContracts},
        {"entity.json", TimedEntities}, {"tree_items.json", TimedTree}});
    const auto& entities = *Game::Static->Entities;
    const auto mill = std::dynamic_pointer_cast<EntityProduction>(entities.Get(300));
    ASSERT_NE(mill, nullptr);
    UserMapObject millObject(1, mill, nullptr);

    struct Buff {
        const char* Type;
        std::vector<int> Items, Entities;
        int Value;
    };
    struct Case {
        const char* Name;
        int Contract;
        bool Star;
        std::vector<Buff> Buffs;
        UserAcademy::Levels AcademyLevels;
        bool WithObject;
        int WithBuffs, WithoutBuffs;
    };
    const Buff wheatField{"bufffield", {10}, {}, 50};
    const Buff millProduction{"buffproduction", {}, {300}, 20};
    // Percentages are summed before they are taken off. Star 10 and mill booster 20 give 3600 *
    // 0.7 = 2520; star 10 and wheat booster 50 give 3600 * 0.4 = 1440, the mill's 20 unused
    // although it was added first. Star 10 with nodes 5 and 10 gives 3600 * 0.75 = 2700; with no
    // map object the mill's 5 drops out, 2880. Halves round to the even number, 2.5 to 2 and 3.5
    // to 4.
    const Case cases[] = {
        {"nothing", 1, false, {}, {}, false, 3600, 3600},
        {"a -10 % star counts in every view", 1, true, {}, {}, false, 3240, 3240},
        {"star and the mill's booster", 1, true, {millProduction}, {}, false, 2520, 3240},
        {"the wheat booster comes first, the mill's does not add", 1, true, {millProduction, wheatField}, {}, false,
            1440, 3240},
        {"the academy's mill and wheat nodes", 1, true, {}, {{1, 1}, {2, 1}}, true, 2700, 3240},
        {"without the map object only the wheat node", 1, true, {}, {{1, 1}, {2, 1}}, false, 2880, 3240},
        {"a fruit tree takes the tree booster", 2, false, {{"bufftree", {}, {}, 30}}, {}, false, 70, 100},
        {"a fruit tree ignores the bush booster", 2, false, {{"buffbush", {}, {}, 30}}, {}, false, 100, 100},
        {"a bush takes the bush booster", 3, false, {{"buffbush", {}, {}, 30}}, {}, false, 70, 100},
        {"no building: the time alone", 4, true, {wheatField}, {{2, 1}}, false, 100, 100},
        {"2.5 rounds to 2", 6, false, {wheatField}, {}, false, 2, 5},
        {"3.5 rounds to 4", 7, false, {wheatField}, {}, false, 4, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new player in each case, so no star, booster or node carries over from the one before.
        PlayerAtLevel(1);
        Game::User->EntitiesStars = std::make_shared<UserEntitiesStars>();
        // Points into the mill's own list of stars, which the mill pointer above keeps alive
        // through the loop.
        Game::User->EntitiesStars->GetByEntity(300)->CurrentStar = c.Star ? &mill->Stars.front() : nullptr;
        Game::User->Buffs = std::make_shared<UserBuffs>();
        for (const Buff& b : c.Buffs) {
            auto item = std::make_shared<ItemBuff>();
            item->buff_type = b.Type;
            item->Items = b.Items;
            item->Entities = b.Entities;
            item->Value = b.Value;
            item->StaticInitialization();
            // The end lies ahead of the current time, so the booster counts as running during the
            // checks.
            Game::User->Buffs->Active.push_back(UserBuff::Of(item, GameTime::Now() + 600));
        }
        Game::User->Academy = std::make_shared<UserAcademy>(Game::Static->AcademyTreeData);
        Game::User->Academy->Update(&c.AcademyLevels);
        const auto& contract = *Game::Static->Contracts->Get(c.Contract);
        const UserMapObject* object = c.WithObject ? &millObject : nullptr;

        EXPECT_EQ(contract.GetTime(true, object), c.WithBuffs);
        // Without buffs the star still counts, but boosters and academy do not: 3240 in each
        // starred mill case.
        EXPECT_EQ(contract.GetTime(false, object), c.WithoutBuffs);
        Game::User->Buffs->Dispose();
    }
}

} // namespace
