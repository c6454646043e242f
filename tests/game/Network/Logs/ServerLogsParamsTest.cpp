/*
 * Checks the maps that ServerLogsParams builds, by running builder calls and comparing the result,
 * turned into JSON, with a literal. Most tests are tables of named cases walked by one loop, so a
 * new rule usually needs only a new row. The static LoadedAreaId hook is the state shared between
 * cases, and the fixture clears it after each test. Entities and contracts need a loaded
 * catalogue, so their test runs on a different fixture.
 */
#include "game/Network/Logs/FakeClips.h"
#include "game/Static/CatalogueFixture.h"

#include "Network/Logs/ServerLogsParams.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Entities/Entities.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Json = engine::json::Value;
using Map = ServerLogsParams::Map;

// Starting from an object rather than a default value keeps an empty map equal to the
// Json::object() that the expectations use.
Json ToJson(const Map& map)
{
    Json json = Json::object();
    for (const auto& [key, value] : map) {
        json[key] = value;
    }
    return json;
}

class ServerLogsParamsTest : public ::testing::Test {
protected:
    // The hook is static and one case below sets it, so without this reset a later test would find
    // an area of 4 in its window and panel maps.
    ~ServerLogsParamsTest() override { ServerLogsParams::LoadedAreaId = nullptr; }
};

// Row order matters here. The window row expects no area and so must come before the panel row,
// which installs the hook that returns 4 and leaves it in place for the rows after it.
TEST_F(ServerLogsParamsTest, EachBuilderStepWritesItsKeys)
{
    FakeClip window(FakeClip::Kind::Window, "BankWindow");
    FakeClip target(FakeClip::Kind::Window, "ShopWindow", Map{{"obj", 17}, {"tab", 2}});
    FakeClip plainTarget(FakeClip::Kind::Window, "InfoWindow");
    // An id of 0 marks a placeholder. The packs (5, 12), (0, 3), null and (1, 4) therefore give
    // "12:4": the positions are joined, not the ids, and the second and third packs drop out.
    const auto pack = [](int id, int bankPos) {
        auto item = std::make_shared<UserBankPackItem>();
        item->Id = id;
        item->BankPos = bankPos;
        return item;
    };
    ServerPersOrder order;
    // Only the needed items are filled in. They become "5:2|6:1", id before count, while the
    // reward is still written, as an empty text.
    order.NeedItems = std::vector<ItemCount>{{5, 2}, {6, 1}};
    struct Case {
        std::string Name;
        // A function rather than a finished map, so each row is built when the loop reaches it and
        // sees the hook as the earlier rows left it.
        std::function<Map()> Build;
        Json Expected;
    };
    // Steps given nothing leave the map as it was: an empty item list keeps an earlier pos of "1",
    // while {2} replaces it with "2". The flags differ too: AddBankRef(false) writes no key, but
    // OfUser(false) writes user as 0. Of a target's own extras only obj is taken over, so the tab
    // of 2 set on ShopWindow is absent from the result.
    const std::vector<Case> cases{
        {"window without a map", [&] { return ServerLogsParams::OfWindow(&window).Params; }, {{"win", "BankWindow"}}},
        {"gone window", [] { return ServerLogsParams::OfWindow(nullptr).Params; }, Json::object()},
        {"panel on a map",
            [&] {
                ServerLogsParams::LoadedAreaId = [] { return std::optional(4); };
                return ServerLogsParams::OfPanel(&window).Params;
            },
            {{"panel", "BankWindow"}, {"area", 4}}},
        {"data as text", [] { return ServerLogsParams::OfData(Json{{"a", 1}}).Params; }, {{"data", R"({"a":1})"}}},
        {"bank items", [] { return ServerLogsParams().AddBankItems({3, 11, 7}).Params; }, {{"pos", "3:11:7"}}},
        {"no bank items keeps pos", [] { return ServerLogsParams(Map{{"pos", "1"}}).AddBankItems({}).Params; },
            {{"pos", "1"}}},
        {"bank items replace pos", [] { return ServerLogsParams(Map{{"pos", "1"}}).AddBankItems({2}).Params; },
            {{"pos", "2"}}},
        {"bank packs by position, placeholders left out",
            [&] { return ServerLogsParams().AddBankPacks({pack(5, 12), pack(0, 3), nullptr, pack(1, 4)}).Params; },
            {{"pos", "12:4"}}},
        {"only placeholder packs keep pos",
            [&] { return ServerLogsParams(Map{{"pos", "1"}}).AddBankPacks({pack(0, 3)}).Params; }, {{"pos", "1"}}},
        {"remove pos", [] { return ServerLogsParams(Map{{"pos", "1"}, {"tab", 2}}).RemoveBankPoses().Params; },
            {{"tab", 2}}},
        {"tab", [] { return ServerLogsParams().AddBankTab(3).Params; }, {{"tab", 3}}},
        {"custom param replaces",
            [] { return ServerLogsParams(Map{{"k", 1}}).AddCustomParam("k", "two").Params; }, {{"k", "two"}}},
        {"no custom params", [] { return ServerLogsParams(Map{{"k", 1}}).AddCustomParams(std::nullopt).Params; },
            {{"k", 1}}},
        {"upgrade", [] { return ServerLogsParams().AddUpgrade("silo").Params; }, {{"val", "upgr_silo"}}},
        {"no upgrade", [] { return ServerLogsParams().AddUpgrade(std::nullopt).Params; }, Json::object()},
        {"quest and for", [] { return ServerLogsParams().AddQuest(8).AddFor("Corn").Params; },
            {{"qst", 8}, {"for", "Corn"}}},
        {"need-level referrer", [] { return ServerLogsParams().AddNeedLevelRef("hud").Params; }, {{"ref", "hud"}}},
        {"no need-buy referrer", [] { return ServerLogsParams().AddNeedBuyRef(std::nullopt).Params; }, Json::object()},
        {"character order", [&] { return ServerLogsParams().AddUserPersOrder(order).Params; },
            {{"need", "5:2|6:1"}, {"reward", ""}}},
        {"reward", [] { return ServerLogsParams().AddReward(std::vector<ItemCount>{{1, 50}}).Params; },
            {{"reward", "1:50"}}},
        {"by user", [] { return ServerLogsParams().AddByUser(true).Params; }, {{"user", 1}}},
        {"not by user", [] { return ServerLogsParams().AddBankRef(false).Params; }, Json::object()},
        {"need item", [] { return ServerLogsParams::OfNeedItem({12, 4}); }, {{"need", "12:4"}}},
        {"need items", [] { return ServerLogsParams::OfNeedItems({{12, 4}, {1, 9}}); }, {{"need", "12:4|1:9"}}},
        {"for", [] { return ServerLogsParams::OfFor("Milk"); }, {{"for", "Milk"}}},
        {"user flag", [] { return ServerLogsParams::OfUser(false); }, {{"user", 0}}},
        {"target with its object", [&] { return *ServerLogsParams::OfTarget(&target); },
            {{"target", "ShopWindow"}, {"obj", 17}}},
        {"target without an object", [&] { return *ServerLogsParams::OfTarget(&plainTarget); },
            {{"target", "InfoWindow"}}},
    };
    for (const auto& test : cases) {
        // Puts the row's name into a failure message, which would otherwise point at the same line
        // for each row.
        SCOPED_TRACE(test.Name);
        EXPECT_EQ(ToJson(test.Build()), test.Expected);
    }
}

using ServerLogsCatalogueParamsTest = test::CatalogueFixture;

TEST_F(ServerLogsCatalogueParamsTest, AMapObjectAndAContractNameWhatTheyAre)
{
    // Must come before the lookups below, since entity 300 and contract 3 are read from the
    // catalogue this fills.
    Game::Static->LoadWithCrc(*test::SamplePart());
    const UserMapObject mill(42, Game::Static->Entities->Get(300), nullptr);
    const UserMapObject unknown(43, nullptr, nullptr);
    FarmContract withoutResult;

    // The object's own id replaces the earlier obj_id of 1.
    EXPECT_EQ(ToJson(ServerLogsParams(Map{{"obj_id", 1}}).AddMapObject(&mill).Params),
        (Json{{"obj_id", 42}, {"ent", "Mill"}, {"ent_id", 300}}));
    // Without an entity only the id is written; ent and ent_id are left out instead of being sent
    // empty.
    EXPECT_EQ(ToJson(ServerLogsParams().AddMapObject(&unknown).Params), (Json{{"obj_id", 43}}));
    EXPECT_EQ(ToJson(ServerLogsParams(Map{{"k", 1}}).AddMapObject(nullptr).Params), (Json{{"k", 1}}));
    EXPECT_EQ(ToJson(ServerLogsParams::OfContract(*Game::Static->Contracts->Get(3))),
        (Json{{"for", "Chicken_Food"}, {"result", "30:3"}}));
    // A default contract adds neither for nor result, so the map stays empty.
    EXPECT_EQ(ToJson(ServerLogsParams::OfContract(withoutResult)), Json::object());
}

TEST_F(ServerLogsParamsTest, AnOffersPositionsAreItsMapsThenItsMainItemJoinedToPos)
{
    const auto position = [](int id) {
        // Built through a non-const pointer so that the id can be set, then returned as pointer to
        // const, the type the offer holds.
        auto item = std::make_shared<UserBankItem>();
        item->Id = id;
        return std::shared_ptr<const UserBankItem>(item);
    };
    const auto offer = [](engine::json::OrderedMap<int, UserOffer::BankItemPtr> map, UserOffer::BankItemPtr main) {
        auto made = std::make_shared<UserOffer>(1);
        made->BankItems = std::move(map);
        made->BankItem = std::move(main);
        return made;
    };
    struct Case {
        std::string Name;
        std::shared_ptr<UserOffer> Offer;
        Map Before;
        Json Expected;
    };
    // Unlike AddBankItems, AddOffer extends an earlier pos: "5" followed by items 7 and 9 gives
    // "5:7:9". A null map entry is skipped without leaving an empty place between colons, and a
    // main item of 7 that the map already holds adds nothing, so 7 and 9 stay "7:9".
    const std::vector<Case> cases{
        {"no offer", nullptr, Map{{"pos", "5"}}, {{"pos", "5"}}},
        {"nothing on sale", offer({}, nullptr), Map{{"pos", "5"}}, {{"pos", "5"}}},
        {"map entries, empty ones left out, then the main item",
            offer({{1, position(7)}, {2, nullptr}, {3, position(9)}}, position(11)), {}, {{"pos", "7:9:11"}}},
        {"only a main item", offer({}, position(11)), {}, {{"pos", "11"}}},
        {"a main item that is in the map is named once", offer({{1, position(7)}, {2, position(9)}}, position(7)), {},
            {{"pos", "7:9"}}},
        {"appended to an earlier pos", offer({{1, position(7)}, {2, position(9)}}, nullptr), Map{{"pos", "5"}},
            {{"pos", "5:7:9"}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // For the row without an offer get() yields null, which AddOffer has to accept and leave
        // the map unchanged.
        EXPECT_EQ(ToJson(ServerLogsParams(test.Before).AddOffer(test.Offer.get()).Params), test.Expected);
    }
}

TEST_F(ServerLogsParamsTest, TargetWithoutClipGivesNoMap)
{
    EXPECT_FALSE(ServerLogsParams::OfTarget(nullptr).has_value());
}

// The entries come out in the order they were given, not sorted by key. Texts appear without
// quotes, and a nested list is written as compact JSON.
TEST_F(ServerLogsParamsTest, TextFormListsEveryEntryInOrder)
{
    EXPECT_EQ(ServerLogsParams().ToString(), "Empty");
    ServerLogsParams params(Map{{"win", "BankWindow"}, {"tab", 2}, {"user", true}, {"list", Json::array({1, 2})}});
    EXPECT_EQ(params.ToString(), "win : BankWindow, tab : 2, user : true, list : [1,2]");
}

// Zero and negative counts are written like the others, so a caller that wants them left out has
// to filter the list first.
TEST_F(ServerLogsParamsTest, ItemListText)
{
    EXPECT_EQ(ServerLogsParams::ItemCountsVectorToString({}), "");
    EXPECT_EQ(ServerLogsParams::ItemCountsVectorToString({{3, 1}, {4, 0}, {5, -2}}), "3:1|4:0|5:-2");
}

} // namespace
