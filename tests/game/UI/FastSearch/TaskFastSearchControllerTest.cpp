// The tasks of timed offers: the server's record read into the task field by
// field, the item and contract a production task searches for, and the place
// on the home farm each kind of task taps for the player.

#include "game/Map/Components/BenchFarmFixture.h"
#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/Map/OfflineMapLoader.h"

#include "Network/Queries/ServerObjects/StoryOffers/ServerOfferTaskData.h"
#include "Static/Contracts/FarmContract.h"
#include "UI/FastSearch/TaskFastSearchController.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TaskRecord = TaskFastSearchControllerData;

// Tests run on a small catalogue of their own. Record and Task turn JSON text into server records
// and controllers, so each case states just the fields it needs.
class TaskFastSearchControllerTest : public test::ProductionSceneFixture {
protected:
    static constexpr int BREAD = 22;
    static constexpr int BAKERY = 200;
    static constexpr int BREAD_CONTRACT = 36;
    // Frames given to a click before its outcome is checked, since the controller may reach its
    // target over several frames.
    static constexpr int SEARCH_FRAMES = 60;

    TaskFastSearchControllerTest()
    {
        // The links between these tables carry the tests. Contract 36 points to drop 42, which
        // gives one item 22, so the bakery (200), which lists only contract 36, makes bread.
        // Contract 30 takes one item 20 and points to drop 40, which gives two of item 20, and
        // belongs to the field (300). The station (402) is the one decor entity with two levels,
        // which lets a farm show it repaired.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "20": {"id": 20, "#id": "Wheat"},
                "22": {"id": 22, "#id": "Bread"}}})"},
            {"drops.json", R"({"40": {"it": {"1": "items:20"}, "cnt": {"1": 2}}, "42": {"it": {"1": "items:22"}, "cnt": {"1": 1}}})"},
            {"contr.json", R"({"30": {"id": 30, "time": 300, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 40},
                "36": {"id": 36, "time": 60, "dropmain": 42}})"},
            {"entity.json", R"({
                "field": {"300": {"id": 300, "#id": "Field", "type": "field", "wx": 2, "wy": 2,
                    "contrs": [30], "lvls": {"1": {"slots": 1}}}},
                "production": {"200": {"id": 200, "#id": "bakery", "contrs": [36], "lvls": {"1": {"slots": 2}}}},
                "decor": {"401": {"id": 401, "#id": "CarOrders", "lvls": {"1": {}}},
                    "402": {"id": 402, "#id": "RailwayStation", "lvls": {"1": {}, "2": {}}},
                    "403": {"id": 403, "#id": "RaodSideShop", "lvls": {"1": {}}},
                    "404": {"id": 404, "#id": "Mailbox", "lvls": {"1": {}}}}})"}});
        // Each test shows its own farm after the fixture's.
        Game::MapLoader = std::make_shared<test::OfflineMapLoader>();
    }

    // Text that does not parse fails the test but still yields a default record, so the caller
    // goes on without touching an empty optional.
    static ServerOfferTaskData Record(const std::string& text)
    {
        auto record = engine::json::FromText<ServerOfferTaskData>(text);
        EXPECT_TRUE(record.has_value()) << text;
        return record.value_or(ServerOfferTaskData{});
    }
    // The record is a local that ends with this call, so OfData has to take over what it needs
    // before returning.
    static std::shared_ptr<TaskFastSearchController> Task(const std::string& text)
    {
        const ServerOfferTaskData record = Record(text);
        return TaskFastSearchController::OfData(&record);
    }
};

TEST_F(TaskFastSearchControllerTest, TheServersRecordReplacesOnlyTheFieldsItCarries)
{
    TaskRecord data;
    // A null record is accepted and changes nothing: Type stays empty.
    data.Update(nullptr);
    EXPECT_TRUE(data.Type.empty());

    // The contract list mixes both accepted forms, an object with an id and a bare number. Of 36,
    // 30 and 999 the first two are in the catalogue, so two entries remain, in the order sent.
    const ServerOfferTaskData full = Record(R"({"type": "end_dyn_contract", "item": {"id": 22, "cnt": 3}, "island": 101,
        "island_task": 4, "contr": [{"id": 36}, 30, {"id": 999}], "dyn_contract": 7, "eid": 200,
        "refresh": {"advert_id": 12, "id": 2, "cnt": 5}})");
    data.Update(&full);
    EXPECT_TRUE(data.IsEndDynContract());
    EXPECT_FALSE(data.IsEndContract());
    ASSERT_NE(data.Item, nullptr);
    EXPECT_EQ(data.Item->Id, BREAD);
    EXPECT_EQ(data.IslandId, 101);
    EXPECT_EQ(data.IslandTaskId, 4);
    EXPECT_EQ(data.DynContractId, 7);
    ASSERT_TRUE(data.ContrArray.has_value());
    ASSERT_EQ(data.ContrArray->size(), 2u) << "a contract the catalogue lacks is dropped";
    EXPECT_EQ(data.ContrArray->at(0)->Id, BREAD_CONTRACT);
    EXPECT_EQ(data.ContrArray->at(1)->Id, 30);
    EXPECT_EQ(data.Entity, EntityOf(BAKERY));
    EXPECT_EQ(data.RefreshAdvertId, 12);
    EXPECT_EQ(data.RefreshPrice, ItemCount(2, 5));

    // This record has a type and a refresh item without a count. The type is replaced, while the
    // island, the item and the earlier price of five of item 2 must survive the second Update on
    // the same object.
    const ServerOfferTaskData partial = Record(R"({"type": "car_order", "refresh": {"id": 2}})");
    data.Update(&partial);
    EXPECT_TRUE(data.IsCarOrder());
    EXPECT_EQ(data.IslandId, 101) << "kept";
    EXPECT_EQ(data.Item->Id, BREAD) << "kept";
    EXPECT_EQ(data.RefreshPrice, ItemCount(2, 5)) << "a refresh item without its count gives no price";
}

TEST_F(TaskFastSearchControllerTest, OnlyProductionTasksSearchForAnItemAndAContract)
{
    // In the two number columns 0 stands for a null item or contract, matching the fallback used
    // in the checks below.
    struct Case {
        const char* Name;
        const char* Record;
        int Item;
        int Contract;
    };
    // The dynamic case names item 20 although contract 36 makes item 22, which shows that the item
    // comes from the record and the contract from the entity's list. Without an entity the item is
    // still found but the contract is not. An "end_contract" task without a list gives neither,
    // even though its record names item 22.
    const std::vector<Case> cases = {
        {"a contract list: its first", R"({"type": "end_contract", "item": {"id": 22, "cnt": 1}, "contr": [36, 30]})", BREAD,
            BREAD_CONTRACT},
        {"no contract list", R"({"type": "end_contract", "item": {"id": 22, "cnt": 1}})", 0, 0},
        {"a dynamic contract: the first of the entity",
            R"({"type": "end_dyn_contract", "item": {"id": 20, "cnt": 1}, "eid": 200})", 20, BREAD_CONTRACT},
        {"a dynamic contract without an entity", R"({"type": "end_dyn_contract", "item": {"id": 20, "cnt": 1}})", 20, 0},
        {"another kind", R"({"type": "car_order", "item": {"id": 22, "cnt": 1}})", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto task = Task(c.Record);
        EXPECT_EQ(task->GetItem() != nullptr ? task->GetItem()->Id : 0, c.Item);
        EXPECT_EQ(task->GetContract() != nullptr ? task->GetContract()->Id : 0, c.Contract);
    }
}

TEST_F(TaskFastSearchControllerTest, EachKindOfTaskGoesToItsPlace)
{
    // In each map row the first number is the object's id, used with Shown below, and the second
    // its entity: object 6 is the bakery and 21 to 24 are the four decor buildings. Object 22 has
    // "l": 2, the second of the two levels its entity declares.
    SetFarm(R"({"map":[[5,300,20,66,0],[6,200,27,73,0],[21,401,40,50,0],[22,402,40,60,0],[23,403,50,50,0],
        [24,404,50,60,0]],"objects":{"5":{"c":1},"6":{"c":2},"22":{"l":2}}})");
    ASSERT_TRUE(Load(Farm()));
    Frames(2);
    // The station is repaired: a ruin would get a hand instead of the tap.
    struct Case {
        const char* Type;
        int Object;
    };
    const std::vector<Case> cases = {{"car_order", 21}, {"train_order", 22}, {"rss_reward", 23}, {"tt_buy", 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Type);
        // The counter is attached before the click, and to the target object alone, so a tap that
        // lands elsewhere leaves it at 0 and a repeated tap takes it past 1.
        const test::TapCounter& taps = Shown(c.Object).AddMapComponent<test::TapCounter>();
        Task(std::string(R"({"type": ")") + c.Type + R"("})")->OnClickItem(false);
        Frames(SEARCH_FRAMES);
        EXPECT_EQ(taps.Taps, 1);
    }

    // This task has neither item nor contract, as the case table above shows. Nothing clears
    // Panels in between, so the check also proves that the four taps before it opened no panel.
    Task(R"({"type": "end_contract", "item": {"id": 22, "cnt": 1}})")->OnClickItem(false);
    Frames(SEARCH_FRAMES);
    EXPECT_TRUE(Panels->Panels->empty()) << "without contracts it searches for nothing";

    // The contract leads to the building: 36 is listed by entity 200, which stands on this farm as
    // object 6. The list must hold that one panel and no other.
    Task(R"({"type": "end_contract", "item": {"id": 22, "cnt": 1}, "contr": [36]})")->OnClickItem(false);
    Frames(SEARCH_FRAMES);
    EXPECT_EQ(*Panels->Panels, (std::vector<test::RecordingMapObjectPanels::Opened>{{6, "Production", 0}}))
        << "a production task goes through the production search";
}

} // namespace
