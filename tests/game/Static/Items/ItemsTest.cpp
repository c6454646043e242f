/*
 * Checks how the item catalogue is built and searched. It can be read from sections, where the
 * section decides a record's kind, or from a flat object, where each record's own members decide
 * it. Either way the records' initialisation runs during building, and the catalogue keeps them in
 * a fixed order that the selections follow unless they sort. The static questions about farmer
 * pass and event items work on the global Game::Static->Items, so those tests place their
 * catalogue there first.
 */
#include "game/Static/CatalogueFixture.h"

#include "Static/Items/ItemBuff.h"
#include "Static/Items/ItemRaceBonus.h"
#include "Static/Items/Items.h"
#include "Static/Items/PuzzleItem.h"
#include "Static/Items/SkinItem.h"
#include "UI/OffersController.h"

#include "engine/core/LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using engine::LogLevel;
using engine::test::LogRecorder;
using Json = engine::json::Value;

// Builds a catalogue from the sectioned form without touching Game::Static, so a test of the
// static functions has to assign the result itself.
std::shared_ptr<Items> ByType(const std::string& text)
{
    return std::make_shared<Items>(ItemsByTypeData::Read(Json::parse(text)));
}

// A null entry becomes 0, which keeps its place in the list, so a gap is visible in the
// comparison.
std::vector<int> Ids(const std::vector<std::shared_ptr<Item>>& items)
{
    std::vector<int> ids;
    for (const auto& item : items) {
        ids.push_back(item ? item->Id : 0);
    }
    return ids;
}

class ItemsTest : public test::CatalogueFixture {};

TEST_F(ItemsTest, ReadsEverySectionAsItsKindAndALaterSectionWins)
{
    auto items = ByType(R"({
        "buffs": {"5": {"id": 5, "#id": "buff", "buff_type": "bufffield"}, "6": {"id": 6, "#id": "boost", "buff_type": "buffmine"}},
        "skins": {"7": {"id": 7, "#id": "skin", "skin_type": "silos"}},
        "items": {"5": {"id": 5, "#id": "plain"}, "1": {"id": 1, "#id": "Money1"}},
        "puzzles": {"8": {"id": 8, "#id": "piece", "need_cnt": 9}},
        "race_bonus": {"9": {"id": 9, "#id": "hat", "bonus": 4}}
    })");

    // Id 5 is in both the buffs and the items. It keeps the first place it got from the buffs, but
    // the record there is the later one.
    EXPECT_EQ(Ids(items->AllItems()), (std::vector<int>{5, 6, 7, 1, 8, 9}));
    // typeid compares the exact class. A cast to Item would succeed for a leftover ItemBuff too
    // and prove nothing.
    EXPECT_EQ(typeid(*items->Get(5)), typeid(Item)) << "the items section comes after the buffs";
    EXPECT_EQ(items->Get(5)->ModelId, "plain");
    EXPECT_NE(std::dynamic_pointer_cast<ItemBuff>(items->Get(6)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<SkinItem>(items->Get(7)), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<PuzzleItem>(items->Get(8))->PuzzlesInPicture, 9);
    EXPECT_EQ(std::dynamic_pointer_cast<ItemRaceBonus>(items->Get(9))->Bonus, 4);
    // With no sections at all, All is still an object that can be searched, only empty.
    EXPECT_TRUE(ByType("{}")->All->empty());
}

// Without buffs or skins the items section is kept as the catalogue itself:
// the later sections must still replace its records in their places.
TEST_F(ItemsTest, ALaterSectionReplacesAnItemInItsPlaceWhenNoSectionComesBeforeTheItems)
{
    auto items = ByType(R"({
        "items": {"3": {"id": 3, "#id": "plain"}, "1": {"id": 1, "#id": "Money1"}},
        "puzzles": {"8": {"id": 8, "#id": "other"}, "3": {"id": 3, "#id": "piece", "need_cnt": 2}}
    })");

    // Item 3 stays first although its puzzle record is read after piece 8, and 8, being new, goes
    // to the end.
    EXPECT_EQ(Ids(items->AllItems()), (std::vector<int>{3, 1, 8}));
    ASSERT_NE(std::dynamic_pointer_cast<PuzzleItem>(items->Get(3)), nullptr);
    EXPECT_EQ(items->Get(3)->ModelId, "piece");
    EXPECT_EQ(items->Money1(), items->Get(1));
}

TEST_F(ItemsTest, BuildingRunsEveryRecordsInitialisation)
{
    struct Case {
        const char* BuffType;
        int Kind;
        ItemBuff::BuffTargetType Target;
    };
    // The kind numbers are also part of the icon names and text keys of a buff, so they must agree
    // with those. The name is matched with its letter case: "BuffField" is unknown and gets kind 0
    // and no target.
    const Case cases[] = {
        {"bufffield", 6, ItemBuff::BuffTargetType::ForItems},
        {"buffproduction", 7, ItemBuff::BuffTargetType::ForEntities},
        {"bufffish", 8, ItemBuff::BuffTargetType::ForEntities},
        {"carorderexp", 2, ItemBuff::BuffTargetType::NoTarget},
        {"buffenergy", 13, ItemBuff::BuffTargetType::NoTarget},
        {"BuffField", 0, ItemBuff::BuffTargetType::NoTarget},
    };
    for (const auto& c : cases) {
        // The test never calls StaticInitialization itself, so a correct target proves that
        // building the catalogue did.
        auto items = ByType(std::string(R"({"buffs": {"1": {"id": 1, "buff_type": ")") + c.BuffType + "\"}}}");
        auto buff = std::dynamic_pointer_cast<ItemBuff>(items->Get(1));
        ASSERT_NE(buff, nullptr) << c.BuffType;
        EXPECT_EQ(buff->BuffType(), c.Kind) << c.BuffType;
        EXPECT_EQ(buff->BuffTarget, c.Target) << c.BuffType;
    }
}

TEST_F(ItemsTest, TheFlatFormTakesEachRecordsKindFromItsOwnMembers)
{
    struct Case {
        const char* Record;
        // A type_info can't be copied, but it lives until the program ends, so a reference to it
        // can be kept in the table.
        const std::type_info& Kind;
    };
    // A filled buff_type comes before every other sign, so the first record is a buff in spite of
    // its skin_type. An empty buff_type counts as none, and the second record is then judged by
    // its type.
    const Case cases[] = {
        {R"({"id": 1, "buff_type": "bufffield", "skin_type": "silos"})", typeid(ItemBuff)},
        {R"({"id": 1, "buff_type": "", "type": "puzzle", "need_cnt": 16})", typeid(PuzzleItem)},
        {R"({"id": 1, "skin_type": "shed"})", typeid(SkinItem)},
        {R"({"id": 1, "type": "race_bonus"})", typeid(ItemRaceBonus)},
        {R"({"id": 1, "type": "Common"})", typeid(Item)},
    };
    for (const auto& c : cases) {
        Json tree = Json::parse(std::string(R"({"1": )") + c.Record + "}");
        Items items(&tree);
        ASSERT_NE(items.Get(1), nullptr) << c.Record;
        EXPECT_EQ(typeid(*items.Get(1)), c.Kind) << c.Record;
    }
}

TEST_F(ItemsTest, AFlatRecordThatDoesNotReadStopsTheReadingAndKeepsTheRecordsBefore)
{
    // Has to exist before the catalogue is built, because the error is logged during construction.
    LogRecorder log;
    // Record 2 has a text where val needs a number. Record 3 is well formed, but it comes after
    // the failure and so is not read.
    Json tree = Json::parse(R"({"1": {"id": 1, "buff_type": "bufffield"}, "2": {"id": 2, "val": "ten"}, "3": {"id": 3}})");
    Items items(&tree);

    EXPECT_EQ(Ids(items.AllItems()), std::vector<int>{1});
    EXPECT_EQ(std::dynamic_pointer_cast<ItemBuff>(items.Get(1))->BuffTarget, ItemBuff::BuffTargetType::ForItems)
        << "initialisation still runs";
    // The message names the place as record key and member, here 2.val, and is logged once.
    EXPECT_EQ(log.Count(LogLevel::Error, "Items parse error 2.val"), 1u);
    // A null tree gives an empty catalogue. The cast gives the null the pointer type that the flat
    // form takes.
    EXPECT_TRUE(Items(static_cast<const Json*>(nullptr)).All->empty());
}

TEST_F(ItemsTest, HandsOutTheWellKnownItemsByCode)
{
    auto items = ByType(R"({"items": {
        "1": {"id": 1, "#id": "Energy"}, "2": {"id": 2, "#id": "island_add_energy"}, "3": {"id": 3, "#id": "Money2"},
        "4": {"id": 4, "#id": "puzzle_yard_enter_1"}, "5": {"id": 5, "#id": "panda_item_1"}, "6": {"id": 6, "#id": "panda_item_3"},
        "7": {"id": 7, "#id": "Null"}}})");

    EXPECT_EQ(items->Energy()->Id, 2) << "story energy to add, not the energy itself";
    EXPECT_EQ(items->Money2()->Id, 3);
    // The code is right, but a record from the items section is a plain Item, so the accessor for
    // a puzzle piece gives null.
    EXPECT_EQ(items->EstateFirstPuzzle(), nullptr) << "the record is not a puzzle piece";
    EXPECT_EQ(items->Null()->Id, 7);
    // There is one place for each of four cookies, in the order of their numbers. Only 1 and 3 are
    // in the catalogue, so 2 and 4 stay null and Ids shows them as 0.
    EXPECT_EQ(Ids({items->PandaCookies().begin(), items->PandaCookies().end()}), (std::vector<int>{5, 0, 6, 0}));
}

TEST_F(ItemsTest, AWellKnownItemIsKeptOnceFoundAndLookedUpAgainUntilThen)
{
    auto items = ByType(R"({"items": {"1": {"id": 1, "#id": "Money2"}}})");
    // A failed lookup must not be remembered: the coins are put into All only after this call, and
    // the next Money1 has to find them.
    EXPECT_EQ(items->Money1(), nullptr);

    auto coins = std::make_shared<Item>();
    coins->Id = 9;
    coins->ModelId = "Money1";
    items->All->insert_or_assign(9, coins);
    EXPECT_EQ(items->Money1(), coins);

    // This first lookup is what keeps the item. Once it has been found, erasing it from All no
    // longer affects Money2.
    auto crystals = items->Money2();
    items->All->erase(1);
    EXPECT_EQ(items->Money2(), crystals);
}

TEST_F(ItemsTest, SelectsItemsByTypeAndUse)
{
    auto items = ByType(R"({"items": {
        "1": {"id": 1, "#id": "Money1", "type": "Common", "kino_prbblt": 1},
        "10": {"id": 10, "type": "silos", "def_money1": 2, "scar2": 1, "kino_prbblt": 1, "level": 3},
        "11": {"id": 11, "type": "silos", "def_money1": 3, "rss_disable": "1", "kino_prbblt": 2, "level": 5},
        "12": {"id": 12, "type": "silos"},
        "20": {"id": 20, "type": "collbox", "coll": 4}, "21": {"id": 21, "type": "collbox", "coll": 5},
        "22": {"id": 22, "type": "collbox", "coll": 5}}})");

    EXPECT_EQ(Ids(items->GetAllByType("silos")), (std::vector<int>{10, 11, 12}));
    // Item 10 has a price and nothing against its sale. Item 11 has a price but rss_disable is the
    // text "1", and 12 has no price.
    EXPECT_EQ(Ids(items->GetCanSellByType("silos")), std::vector<int>{10});
    EXPECT_EQ(Ids(items->GetCanDeliverByType("silos")), std::vector<int>{10});
    // Both the drop chance and the level count. At level 4 item 10 qualifies with its level 3,
    // item 11 needs level 5, and 12 has no kino_prbblt and never appears.
    EXPECT_EQ(Ids(items->GetAllDropFromCinema(4)), std::vector<int>{10}) << "coins never, level 5 not yet";
    EXPECT_EQ(Ids(items->GetAllDropFromCinema(5)), (std::vector<int>{10, 11}));
    // Boxes 21 and 22 both belong to collection 5, and the first in catalogue order is taken.
    EXPECT_EQ(items->GetCollBoxForCollection(5)->Id, 21);
    EXPECT_EQ(items->GetCollBoxForCollection(6), nullptr);
}

TEST_F(ItemsTest, ItemsAnEntityCanTakeOnComeByPriorityThenId)
{
    auto items = ByType(R"({"items": {
        "3": {"id": 3, "can_take_on": [40], "can_take_on_priory": 5},
        "7": {"id": 7, "can_take_on": [41, 40], "can_take_on_priory": 9},
        "1": {"id": 1, "can_take_on": [40], "can_take_on_priory": 5},
        "2": {"id": 2, "can_take_on": [41], "can_take_on_priory": 50},
        "4": {"id": 4}}})");

    // The higher priority comes first, so 7 with its 9 leads. Items 1 and 3 share priority 5 and
    // go by id, although 3 stands first in the file. Item 2 has the highest priority but can't be
    // put on entity 40.
    EXPECT_EQ(Ids(items->CanGetOnEntity(40)), (std::vector<int>{7, 1, 3}));
    EXPECT_TRUE(items->CanGetOnEntity(99).empty());
}

TEST_F(ItemsTest, FarmerPassItemsAreTheVeryRecordsOfTheCatalogue)
{
    Game::Static->Items = ByType(R"({"items": {
        "40": {"id": 40, "#id": "FarmerToken"}, "41": {"id": 41, "#id": "FarmerDoubleToken"},
        "42": {"id": 42, "#id": "FarmerCarOrder"}, "43": {"id": 43, "#id": "FarmerTrain"},
        "50": {"id": 50, "type": "submarineticket"}, "51": {"id": 51, "type": "forestkeys"}}})");
    const auto& items = *Game::Static->Items;
    // Has the right code but is not the catalogue's object. The check compares the records
    // themselves, so a copy of an item is not recognised.
    Item lookalike;
    lookalike.ModelId = "FarmerToken";

    EXPECT_TRUE(Items::IsFPItem(items.Get(40).get()));
    EXPECT_FALSE(Items::IsFPItem(items.Get(41).get()));
    EXPECT_TRUE(Items::IsFPItem(items.Get(42).get()));
    EXPECT_FALSE(Items::IsFPItem(&lookalike));
    EXPECT_FALSE(Items::IsFPItem(nullptr));
    EXPECT_TRUE(Items::IsFPOrderItem(items.Get(43).get()));
    // Order items are a narrower group: the token is a farmer pass item, but not one of the order
    // items.
    EXPECT_FALSE(Items::IsFPOrderItem(items.Get(40).get()));
    EXPECT_TRUE(Items::isEventItem(items.Get(50).get()));
    EXPECT_TRUE(Items::isEventItem(items.Get(51).get()));
    EXPECT_FALSE(Items::isEventItem(items.Get(41).get()));
}

TEST_F(ItemsTest, AnEventsItemsAreDrawnOnlyWhileTheEventShows)
{
    Game::Static->Items = ByType(R"({"items": {"10": {"id": 10, "#id": "Wheat"}, "40": {"id": 40, "#id": "FarmerToken"},
        "50": {"id": 50, "type": "submarineticket"}, "51": {"id": 51, "type": "forestkeys"}}})");
    // Id 999 has no record, so it can't belong to an event and stays in the list. The rest keep
    // their order when event items are taken out.
    const std::vector<ItemCount> rewards{{40, 1}, {10, 2}, {50, 3}, {51, 4}, {999, 5}};
    struct Case {
        bool Submarine, Forest;
        std::vector<int> Drawn;
    };
    const Case cases[] = {
        {false, false, {10, 999}},
        {true, false, {10, 50, 999}},
        {false, true, {10, 51, 999}},
    };
    for (const auto& c : cases) {
        // Both functions refer to the loop's current case, so they are set again on every pass and
        // must be cleared after the loop, when that case is gone.
        OffersController::IsSubmarineActive = [&c] { return c.Submarine; };
        OffersController::IsForestActive = [&c] { return c.Forest; };
        std::vector<int> drawn;
        for (const auto& count : Items::FilterEventItems(rewards)) {
            drawn.push_back(count.ItemId);
        }
        EXPECT_EQ(drawn, c.Drawn) << "submarine " << c.Submarine << ", forest " << c.Forest
                                  << "; no farmer pass runs, so its token is never drawn";
    }
    // From here on no event function is set, and an absent reward list and a null item must still
    // be answered.
    OffersController::IsSubmarineActive = nullptr;
    OffersController::IsForestActive = nullptr;
    EXPECT_TRUE(Items::FilterEventItems(std::nullopt).empty());
    EXPECT_TRUE(Items::NeedToDrawItem(nullptr)) << "no item is no event's item";
}

} // namespace
