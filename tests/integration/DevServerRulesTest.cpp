// The development server's game rules over the wire: the map editor,
// production, buffs and car orders of the sample player.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using namespace devserver_wire;

constexpr int APPLE_TREE = 330;

TEST_F(DevServerMapTest, PlacingFromTheShopChargesThePriceAndKeepsTheRow)
{
    // Shop id 1 names no entry of the sample, so the bench costs its level's price: 1500 - 50 =
    // 1450.
    const Json answer = Command("objadd", {{"shopid", 1}, {"obj", Placement(10000, BENCH, 3, 4, true)}});

    EXPECT_EQ(Changed(answer)["items"]["1"], 1450);
    // A map row holds the object id, the entity, the two cell coordinates and the flip as 0 or 1.
    // The answer lists only the row that changed, not the whole farm.
    EXPECT_EQ(Changed(answer)["maps"]["1"]["map"], Json::parse("[[10000, 400, 3, 4, 1]]"));
    const Json record = Record();
    // The record is fetched anew, so the purchase must have been kept and not merely reported in
    // the answer.
    EXPECT_EQ(record["items"]["1"], 1450);
    EXPECT_EQ(FarmRow(record, 10000), Json::parse("[10000, 400, 3, 4, 1]"));
}

// The card's price is what a shop purchase costs: the sample's apple tree sells
// for 30 coins in its entry though its first level is built for 40.
TEST_F(DevServerMapTest, AShopEntryOfTheEntityPricesItsPurchase)
{
    struct Case {
        const char* Name;
        int ShopId;
        int Cost;
    };
    // An entry sets the price only if it sells the very entity being placed. Entry 824 exists but
    // sells the bench, so the tree falls back to 40, just as it does with no entry at all.
    const Case cases[] = {
        {"the apple tree's entry", 823, 30},
        {"the bench's entry sells another entity: the level's price", 824, 40},
        {"no such entry: the level's price", 1, 40},
    };
    // One player runs through all the cases, so ids and coins move on together: 1500, then 1470,
    // 1430 and 1390. A repeated id would be refused as taken.
    int id = 10000;
    int coins = Record()["items"]["1"].get<int>();
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        const Json answer = Command("objadd", {{"shopid", item.ShopId}, {"obj", Placement(id, APPLE_TREE, id % 100, 4)}});
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        EXPECT_EQ(Changed(answer)["items"]["1"], coins - item.Cost) << answer.dump();
        coins -= item.Cost;
        ++id;
    }
}

// The price depends on how many copies stand on the farm at the moment of purchase, so the two
// purchases below cost different amounts.
TEST_F(DevServerMapTest, AShopCardChargesItsPriceRaisedForEachCopyTheFarmHas)
{
    // The sample's field card (820) asks 10 coins, 5 more for each of the farm's four fields.
    constexpr int FIELD = 200;
    constexpr int FIELD_CARD = 820;
    // Four fields stand already: 10 + 4 * 5 = 30.
    const Json first = Command("objadd", {{"shopid", FIELD_CARD}, {"obj", Placement(10000, FIELD, 40, 40)}});
    EXPECT_EQ(Changed(first)["items"]["1"], 1500 - 30) << first.dump();
    // The field just bought makes five: 10 + 5 * 5 = 35, which leaves 1435 coins.
    const Json second = Command("objadd", {{"shopid", FIELD_CARD}, {"obj", Placement(10001, FIELD, 42, 40)}});
    EXPECT_EQ(Changed(second)["items"]["1"], 1500 - 30 - 35) << "the first new field counts too: " << second.dump();
    EXPECT_EQ(Record()["items"]["1"], 1500 - 30 - 35);
}

TEST_F(DevServerMapTest, ANewBuildingHasItsFirstLevelsSlotsAndAnAnimalHouseNone)
{
    // Entity 300 is a building whose first level has two slots; entity 310 is the animal house.
    for (const auto& [entity, slots] : {std::pair{300, 2}, std::pair{310, 0}}) {
        SCOPED_TRACE(entity);
        // Deriving the id and the cell from the entity keeps the two objects apart: ids 10300 and
        // 10310, in columns 30 and 40.
        const int id = 10000 + entity;
        const Json answer = Command("objadd", {{"obj", Placement(id, entity, entity % 90, 10)}});
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        // The defaults let a missing "objects" section or entry read as zero slots, which is the
        // expected result for the animal house.
        const Json object = Record()["maps"]["1"].value("objects", Json::object()).value(std::to_string(id), Json::object());
        EXPECT_EQ(object.value("c", 0), slots) << "a reload finds the slots the client made";
        // The answer mentions the object only when it has slots to report; for the animal house
        // the map row is all there is.
        EXPECT_EQ(Changed(answer)["maps"]["1"].value("objects", Json::object()).contains(std::to_string(id)), slots > 0);
    }
}

TEST_F(DevServerMapTest, RefusedCommandsChangeNothing)
{
    // The pump takes 800 of the 1500 coins. It serves several cases below: it uses up id 10000,
    // leaves too little for a second pump and is an object that cannot be stored.
    ASSERT_FALSE(Command("objadd", {{"obj", Placement(10000, PUMP, 0, 0)}}).contains("error"));
    struct Case {
        const char* Name;
        std::string Action;
        Json Request;
    };
    // Apart from the taken id, the placements use the free id 10001, so each is refused for its
    // named reason and not for its id. The two cells off the map miss it on opposite sides, at -1
    // and at 100.
    const std::vector<Case> cases = {
        {"not affordable: 700 coins left", "objadd", {{"obj", Placement(10001, PUMP, 5, 5)}}},
        {"the id is taken", "objadd", {{"obj", Placement(10000, BENCH, 5, 5)}}},
        {"an unknown entity", "objadd", {{"obj", Placement(10001, 9999, 5, 5)}}},
        {"the cell lies off the map", "objadd", {{"obj", Placement(10001, BENCH, -1, 5)}}},
        {"the cell lies past the map's edge", "objadd", {{"obj", Placement(10001, BENCH, 5, 100)}}},
        {"no placement", "objadd", Json::object()},
        {"not in the store", "objgetstore", {{"obj", Placement(10001, BENCH, 5, 5)}}},
        {"moving an object the map lacks", "objmove", {{"obj", Placement(10001, 0, 5, 5)}}},
        {"storing an object the map lacks", "objputstore", {{"id", 10001}}},
        {"storing an object that cannot be stored", "objputstore", {{"id", 10000}}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command(item.Action, item.Request).contains("error"));
    }
    // Checked once after all the cases: a single coin taken or row moved by one of them would show
    // here.
    const Json record = Record();
    EXPECT_EQ(record["items"]["1"], 700);
    EXPECT_EQ(FarmRow(record, 10000), Json::parse("[10000, 360, 0, 0, 0]"));
    EXPECT_EQ(record["store"], Json::object());
}

TEST_F(DevServerMapTest, MovingAndStoringFollowTheObject)
{
    ASSERT_FALSE(Command("objadd", {{"obj", Placement(10000, BENCH, 1, 1)}}).contains("error"));

    // A move sends entity 0, and the row must keep the bench's 400: the server takes the entity
    // from its own row, not from the request.
    const Json moved = Command("objmove", {{"obj", Placement(10000, 0, 7, 8, true)}});
    EXPECT_EQ(Changed(moved)["maps"]["1"]["map"], Json::parse("[[10000, 400, 7, 8, 1]]")) << "the entity stays";
    // The flip is set by every move: the same cell sent without it turns the bench back.
    const Json unflipped = Command("objmove", {{"obj", Placement(10000, 0, 7, 8)}});
    EXPECT_EQ(Changed(unflipped)["maps"]["1"]["map"], Json::parse("[[10000, 400, 7, 8, 0]]"));

    const Json stored = Command("objputstore", {{"id", 10000}});
    // The store counts objects by entity and does not remember which one was put in.
    EXPECT_EQ(Changed(stored)["store"], Json({{"400", 1}}));
    // A removed row is reported as the negated object id with its entity, here -10000 and 400, so
    // a removal can be told from a placement.
    EXPECT_EQ(Changed(stored)["maps"]["1"]["map"], Json::parse("[[-10000, 400]]"));
    EXPECT_TRUE(FarmRow(Record(), 10000).is_null());

    // The object comes out under the new id 10001, since the store keeps no ids.
    const Json placed = Command("objgetstore", {{"obj", Placement(10001, BENCH, 2, 2)}});
    // The emptied entry stays in the answer with a count of 0, so the client learns that the last
    // bench has gone.
    EXPECT_EQ(Changed(placed)["store"], Json({{"400", 0}}));
    EXPECT_EQ(Changed(placed)["maps"]["1"]["map"], Json::parse("[[10001, 400, 2, 2, 0]]"));
    EXPECT_TRUE(Command("objgetstore", {{"obj", Placement(10002, BENCH, 3, 3)}}).contains("error")) << "store empty";
    // Only the first purchase cost anything: 1500 - 50 = 1450 still holds after two moves, one
    // storing and one placing.
    EXPECT_EQ(Record()["items"]["1"], 1450) << "taking from the store is free";
}

// The sample farm's rock (object 5, entity 100) is cleared for 20 coins, for
// energy or after an advert; each removal takes its row off the farm.
TEST_F(DevServerMapTest, RemovingAnObstacleChargesItsRemoveItemsAndTakesItsRowOff)
{
    struct Case {
        const char* Name;
        std::string Action;
        Json Request;
        int CoinsAfter;
    };
    // Only the first case touches the coins, 1500 - 20 = 1480. The others remove the same rock by
    // other means and must leave all 1500.
    const std::vector<Case> cases = {
        {"with its remove items", "objdel", {{"id", 5}}, 1480},
        {"for energy", "objdel", {{"id", 5}, {"energy", 2}}, 1500},
        {"for an advert", "objdel", {{"id", 5}, {"adp_id", 9}}, 1500},
        {"the free advert removal of a tree", "advrmobj", {{"id", 5}}, 1500},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        // The rock can be removed only once, so each case gets a new player with the rock in place
        // and the full 1500 coins.
        Player = Register();
        const Json answer = Command(item.Action, item.Request);
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        EXPECT_EQ(Changed(answer)["maps"]["1"]["map"], Json::parse("[[-5, 100]]"));
        const Json record = Record();
        EXPECT_TRUE(FarmRow(record, 5).is_null());
        EXPECT_EQ(record["items"]["1"], item.CoinsAfter);
        EXPECT_TRUE(Command(item.Action, item.Request).contains("error")) << "the rock is gone";
    }
}

// The production commands on the sample catalogue: a field (200, 10 coins, one
// slot) grows wheat (contract 1: one wheat, 120 s, finished early for one
// crystal, yields two wheat and one experience); a mill (300, 200 coins, two
// slots) sells its third slot for 10 crystals.
class DevServerProductionTest : public DevServerMapTest {
protected:
    static constexpr int FIELD = 200;
    static constexpr int MILL = 300;

    // The column comes from the id, so objects with different small ids do not share a cell. A
    // failed ASSERT here ends only this helper; the calling test goes on.
    void Place(int id, int entityId)
    {
        ASSERT_FALSE(Command("objadd", {{"obj", Placement(id, entityId, id % 90, 1)}}).contains("error"));
    }

    // The contract id is left out when it is 0, since collecting names only the object and the
    // slot while starting also needs the contract.
    static Json Slot(int objectId, int slotId, int contractId = 0)
    {
        Json object = {{"id", objectId}, {"sid", slotId}};
        if (contractId != 0) {
            object["cid"] = contractId;
        }
        return object;
    }

    Json ObjectOf(const Json& answer, int id) const { return Changed(answer)["maps"]["1"]["objects"][std::to_string(id)]; }
};

// Follows one slot through its whole course: start, refused early collection, paid finish,
// collection. Each step needs the state the one before it left.
TEST_F(DevServerProductionTest, AContractTakesItsItemsAndPaysOnlyOnceItIsDone)
{
    Place(10, FIELD);
    const Json started = Command("contrstrt", {{"obj", Slot(10, 1, 1)}});
    ASSERT_FALSE(started.contains("error")) << started.dump();
    // Sowing takes one of the 12 wheat at once.
    EXPECT_EQ(Changed(started)["items"]["10"], 11);
    const Json slot = ObjectOf(started, 10)["slot"][0];
    EXPECT_EQ(slot["cid"], 1);
    const auto now = WallSecondsNow();
    // "tm" is the moment the contract ends, not a duration. The clock is read after the answer,
    // hence the 5 s of tolerance.
    EXPECT_NEAR(static_cast<double>(slot["tm"].get<std::int64_t>()), static_cast<double>(now + 120), 5.0);

    EXPECT_TRUE(Command("contrend", {{"obj", Slot(10, 1)}}).contains("error")) << "still growing";
    EXPECT_TRUE(Command("contrendforce", {{"id", 10}, {"sid", 1}, {"c", 0}}).contains("error")) << "underpaid";
    // The paid finish only ends the wait, 25 - 1 = 24 crystals. The harvest is not paid until
    // contrend collects it.
    const Json finished = Command("contrendforce", {{"id", 10}, {"sid", 1}, {"c", 1}});
    ASSERT_FALSE(finished.contains("error")) << finished.dump();
    EXPECT_EQ(Changed(finished)["items"]["2"], 24);

    const Json collected = Command("contrend", {{"obj", Slot(10, 1)}});
    ASSERT_FALSE(collected.contains("error")) << collected.dump();
    // The yield is added to what sowing left: 11 + 2 = 13 wheat, and 140 + 1 = 141 experience.
    EXPECT_EQ(Changed(collected)["items"]["10"], 13);
    EXPECT_EQ(Changed(collected)["items"]["3"], 141);
    // A free slot stays in the list with contract 0, and that is what makes the second collection
    // fail.
    EXPECT_EQ(ObjectOf(collected, 10)["slot"][0]["cid"], 0);
    EXPECT_TRUE(Command("contrend", {{"obj", Slot(10, 1)}}).contains("error")) << "paid once";
    EXPECT_EQ(Record()["items"]["10"], 13);
}

TEST_F(DevServerProductionTest, RefusedProductionCommandsChangeNothing)
{
    // Field 10 stays idle and field 11 gets a running contract, so the cases can aim at a free
    // slot or a busy one.
    Place(10, FIELD);
    Place(11, FIELD);
    ASSERT_FALSE(Command("contrstrt", {{"obj", Slot(11, 1, 1)}}).contains("error"));
    struct Case {
        const char* Name;
        std::string Action;
        Json Request;
    };
    // The huge id is 2 to the power of 40, beyond 32 bits; cut down to them it would become 0, so
    // it must be refused as it stands. The field has one slot, so slot 2 is past its count.
    const std::vector<Case> cases = {
        {"a contract of another building", "contrstrt", {{"obj", Slot(10, 1, 3)}}},
        {"an unknown contract", "contrstrt", {{"obj", Slot(10, 1, 999)}}},
        {"a slot past the count", "contrstrt", {{"obj", Slot(10, 2, 1)}}},
        {"a busy slot", "contrstrt", {{"obj", Slot(11, 1, 1)}}},
        {"no building there", "contrstrt", {{"obj", Slot(12, 1, 1)}}},
        {"a huge id", "contrstrt", {{"obj", {{"id", 1LL << 40}, {"sid", 1}, {"cid", 1}}}}},
        {"collecting a free slot", "contrend", {{"obj", Slot(10, 1)}}},
        {"cancelling a free slot", "contrdel", {{"id", 10}, {"sid", 1}}},
        {"a speed-up paid with a ticket", "contrendforce", {{"id", 11}, {"sid", 1}, {"c", 1}, {"ticket", 1}}},
        {"a slot the field does not sell", "objaddslot", {{"id", 10}, {"k", 1}}},
    };
    // Taken after the contract on field 11 has started, so the whole record can be compared once
    // the refusals are over.
    const Json before = Record();
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        EXPECT_TRUE(Command(item.Action, item.Request).contains("error"));
    }
    EXPECT_EQ(Record(), before);

    // The contract on field 11 is still there to cancel, which also shows that the refused ticket
    // speed-up did not end it. The wheat sown in it is already missing from the earlier record.
    const Json cancelled = Command("contrdel", {{"id", 11}, {"sid", 1}});
    ASSERT_FALSE(cancelled.contains("error")) << cancelled.dump();
    EXPECT_EQ(ObjectOf(cancelled, 11)["slot"][0]["cid"], 0);
    EXPECT_EQ(Changed(cancelled)["items"]["10"], before["items"]["10"]) << "nothing is given back";
}

// The mill's stars cost 5 and 15 crystals; the player holds 25 and no drop box.
TEST_F(DevServerProductionTest, AStarIsBoughtForAtMostItsPriceUntilAllAreReached)
{
    EXPECT_TRUE(Command("objgetstar", {{"eid", MILL}, {"c", 6}}).contains("error")) << "more than the star's price";
    EXPECT_TRUE(Command("objgetstar", {{"eid", FIELD}, {"c", 0}}).contains("error")) << "a field has no stars";
    // A star may be had for less than its price: 3 crystals are accepted for the 5-crystal star,
    // and just those 3 are taken, 25 - 3 = 22.
    const Json first = Command("objgetstar", {{"eid", MILL}, {"c", 3}});
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Changed(first)["items"]["2"], 22);
    // Stars are kept by entity, not by object: no mill is placed in this test, and the entry is
    // keyed with 300.
    EXPECT_EQ(Changed(first)["objst"]["300"]["s"], 1);
    // The second star is paid in full, 22 - 15 = 7 crystals.
    ASSERT_FALSE(Command("objgetstar", {{"eid", MILL}, {"c", 15}}).contains("error"));
    // A payment of 0 cannot exceed a price, so this refusal comes from having no star left.
    EXPECT_TRUE(Command("objgetstar", {{"eid", MILL}, {"c", 0}}).contains("error")) << "both stars are reached";
    EXPECT_EQ(Record()["items"]["2"], 7);
    EXPECT_EQ(Record()["objst"]["300"]["s"], 2);
    EXPECT_TRUE(Command("dropbox", {{"id", 1}}).contains("error")) << "no drop box is available";
}

TEST_F(DevServerProductionTest, AThirdMillSlotCostsItsCrystalsOnce)
{
    Place(20, MILL);
    // With "k" 0 the slot is paid in crystals, 25 - 10 = 15, and the 12 wheat stay as they were.
    const Json bought = Command("objaddslot", {{"id", 20}, {"k", 0}});
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    EXPECT_EQ(ObjectOf(bought, 20)["c"], 3);
    EXPECT_EQ(Changed(bought)["items"]["2"], 15);
    EXPECT_EQ(Changed(bought)["items"]["10"], 12) << "the currency price, not the wheat";
    // The 15 crystals left would cover the same price again, so it is the number of slots that
    // stops the purchase, not the money.
    EXPECT_TRUE(Command("objaddslot", {{"id", 20}, {"k", 0}}).contains("error")) << "no fourth slot";
    EXPECT_EQ(Record()["maps"]["1"]["objects"]["20"]["c"], 3);
}

// The buff commands on the sample catalogue (buff 100 "bufffield", 7200 s;
// buff 101 "buffproduction", 3600 s) for a player who holds two of buff 100
// and one of 101, with one store place and one active slot; the second store
// place costs 10 crystals and the second slot 20 (the player has 25).
class DevServerBuffsTest : public DevServerMapTest {
protected:
    // Both the player and the settings are written before the base SetUp, so that the test's
    // player starts under these rules.
    void SetUp() override
    {
        Edit(Server.DataFolder() / "player.json", [](Json& player) {
            player["items"]["100"] = 2;
            player["items"]["101"] = 1;
            // These rules start from a player with nothing stored or running.
            player.erase("buff");
        });
        Edit(Server.DataFolder() / "static" / "sett.json", [](Json& settings) {
            settings["buff_store_slots"] = 1;
            settings["buff_active_slots"] = 1;
            // A price maps an item id to an amount: 10 of item 2, the crystals, for the extra
            // store place, and 20 for the extra active slot.
            settings["buff_store_price"] = {{"2", 10}};
            settings["buff_active_price"] = {{"2", 20}};
        });
        DevServerMapTest::SetUp();
    }

    Json Buffs(const Json& answer) const { return Changed(answer)["buff"]; }
};

// Follows the crystals through the free place, the paid one and the one out of reach: 25, 25, 15
// and still 15.
TEST_F(DevServerBuffsTest, StoringAndActivatingPayForExtraPlacesOnlyWhenThePlayerCan)
{
    const Json first = Command("buffputstore", {{"id", 100}});
    ASSERT_FALSE(first.contains("error")) << first.dump();
    EXPECT_EQ(Buffs(first)["store"], Json({100}));
    EXPECT_EQ(Changed(first)["items"]["100"], 1);
    EXPECT_EQ(Changed(first)["items"]["2"], 25) << "the first place is free";

    // Buff 100 fills the only free place, so storing buff 101 buys the second for 10 crystals
    // without a separate purchase command.
    const Json second = Command("buffputstore", {{"id", 101}});
    ASSERT_FALSE(second.contains("error")) << second.dump();
    EXPECT_EQ(Buffs(second)["store"], Json({100, 101}));
    EXPECT_EQ(Changed(second)["items"]["2"], 15);

    // Activation moves the buff out of the store into the free active slot, so it costs nothing.
    const Json active = Command("buffactivation", {{"id", 100}});
    ASSERT_FALSE(active.contains("error")) << active.dump();
    EXPECT_EQ(Buffs(active)["store"], Json({101}));
    ASSERT_EQ(Buffs(active)["active"].size(), 1U);
    const auto now = WallSecondsNow();
    EXPECT_NEAR(static_cast<double>(Buffs(active)["active"][0]["tm"].get<std::int64_t>()), static_cast<double>(now + 7200), 5.0);

    // Buff 100 still runs in the only free slot. The refusal must come before anything moves: buff
    // 101 stays stored and the 15 crystals stay held.
    EXPECT_TRUE(Command("buffactivation", {{"id", 101}}).contains("error")) << "15 crystals do not buy the 20-crystal slot";
    const Json record = Record();
    EXPECT_EQ(record["buff"]["store"], Json({101}));
    EXPECT_EQ(record["items"]["2"], 15);
}

TEST_F(DevServerBuffsTest, RefusedBuffCommandsChangeNothing)
{
    // One of the two buffs 100 goes into the store and one stays in hand, so buff 101 is held but
    // not stored, and nothing runs.
    ASSERT_FALSE(Command("buffputstore", {{"id", 100}}).contains("error"));
    struct Case {
        const char* Name;
        std::string Action;
        Json Request;
    };
    // "n" names a store place counted from 1. With a single place filled, 2 lies past the end,
    // though the player still holds a buff 100 to put there.
    const std::vector<Case> cases = {
        {"a buff not held", "buffputstore", {{"id", 102}}},
        {"not a buff", "buffputstore", {{"id", 10}}},
        {"a place past the store", "buffputstore", {{"id", 100}, {"n", 2}}},
        {"activating what is not stored", "buffactivation", {{"id", 101}}},
        {"throwing away what is not stored", "buffstoretrash", {{"id", 101}}},
        {"stopping what does not run", "buffactivetrash", {{"id", 100}}},
        {"throwing away what is not held", "bufftrash", {{"id", 102}}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Command(c.Action, c.Request).contains("error")) << c.Name;
    }
    const Json record = Record();
    EXPECT_EQ(record["buff"]["store"], Json({100}));
    EXPECT_EQ(record["items"]["100"], 1);
    EXPECT_EQ(record["items"]["2"], 25);

    // Naming place 1 swaps its buff instead of buying another place.
    const Json replaced = Command("buffputstore", {{"id", 101}, {"n", 1}});
    ASSERT_FALSE(replaced.contains("error")) << replaced.dump();
    EXPECT_EQ(Buffs(replaced)["store"], Json({101}));
    EXPECT_FALSE(Command("bufftrash", {{"id", 100}}).contains("error"));
    EXPECT_FALSE(Command("buffstoretrash", {{"id", 101}}).contains("error"));
    // The buff 100 pushed out of the store did not return to the items: one was in hand before the
    // swap, and throwing one away leaves 0.
    EXPECT_EQ(Record()["items"]["100"], 0);
}

// The car-order board of the sample player (level 3: a 3600 s wait, two
// crystals for a whole hour): the first login brings three orders made from the
// catalogue's sources; a sent order pays its items, leaves its reward for the
// car and is replaced by the next source's order after the wait.
class DevServerCarOrderTest : public DevServerMapTest {
protected:
    // The board is read after the base SetUp, as it comes from the record of the player registered
    // there.
    void SetUp() override
    {
        DevServerMapTest::SetUp();
        Board = Record()["cordr2"];
    }

    // The board as the first login left it; it does not follow later commands, so tests read newer
    // states from the answers or a new record.
    Json Board;
};

// Follows slot 1 through sending, waiting, the paid speed-up and the collection of the reward,
// each step tried a second time to see it refused.
TEST_F(DevServerCarOrderTest, ASentOrderIsPaidRewardedOnceAndReplacedAfterTheWait)
{
    ASSERT_EQ(Board["orders"].size(), 3u) << Board.dump();
    EXPECT_EQ(Board["orders"]["1"]["src"], 1);
    EXPECT_EQ(Board["orders"]["1"]["it"], Json::parse(R"([{"id": 10, "cnt": 2}])"));
    EXPECT_EQ(Board["orders"]["3"]["it"], Json::parse(R"([{"id": 20, "cnt": 4}])")) << "one egg more than held";

    const Json sent = Command("carorderend2", {{"id", 1}});
    ASSERT_FALSE(sent.contains("error")) << sent.dump();
    // Sending takes the 2 wheat of the order at once, 12 - 2 = 10. The reward is only noted in the
    // section and not yet added to the items.
    EXPECT_EQ(Changed(sent)["items"]["10"], 10);
    const Json section = Changed(sent)["cordr2"];
    EXPECT_EQ(section["reward"], Json::parse(R"([{"id": 1, "cnt": 30}, {"id": 3, "cnt": 4}])"));
    // The slot gets its next order straight away, but with a "tm" an hour ahead, and until then it
    // can be neither sent nor deleted.
    EXPECT_EQ(section["orders"]["1"]["src"], 2) << "the next source's order";
    const auto now = WallSecondsNow();
    EXPECT_NEAR(static_cast<double>(section["orders"]["1"]["tm"].get<std::int64_t>()), static_cast<double>(now + 3600), 5.0);
    EXPECT_TRUE(Command("carorderend2", {{"id", 1}}).contains("error")) << "the slot waits";

    EXPECT_TRUE(Command("carorderup2", {{"id", 1}, {"c", 1}}).contains("error")) << "underpaid";
    // Nearly the whole hour remains, so the full 2 crystals are due: 25 - 2 = 23.
    const Json spedUp = Command("carorderup2", {{"id", 1}, {"c", 2}});
    ASSERT_FALSE(spedUp.contains("error")) << spedUp.dump();
    EXPECT_EQ(Changed(spedUp)["items"]["2"], 23);
    // The speed-up brings the slot's time back to the present. The clock value was read some
    // commands earlier, hence the 5 s allowance.
    EXPECT_LE(Changed(spedUp)["cordr2"]["orders"]["1"]["tm"].get<std::int64_t>(), now + 5);
    EXPECT_TRUE(Command("carorderup2", {{"id", 1}, {"c", 2}}).contains("error")) << "nothing left to buy off";

    const Json taken = Command("carorderrwrd2", {{"x", 24}, {"y", 67}});
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    // The noted reward now reaches the items: 1500 + 30 coins and 140 + 4 experience.
    EXPECT_EQ(Changed(taken)["items"]["1"], 1530);
    EXPECT_EQ(Changed(taken)["items"]["3"], 144);
    EXPECT_TRUE(Command("carorderrwrd2", {{"x", 24}, {"y", 67}}).contains("error")) << "paid once";
    // The entry is removed altogether once paid, not left as an empty list, and the second
    // collection finds nothing to pay.
    EXPECT_FALSE(Record()["cordr2"].contains("reward"));
}

TEST_F(DevServerCarOrderTest, RefusedCarOrderCommandsChangeNothing)
{
    // Deleting slot 2 starts its wait, which several cases below rely on; slot 3 stays ready but
    // asks for 4 eggs where 3 are held.
    ASSERT_FALSE(Command("carorderdel2", {{"id", 2}}).contains("error"));
    const Json before = Record();
    struct Case {
        const char* Name;
        std::string Action;
        Json Request;
    };
    const std::vector<Case> cases = {
        {"a deleted slot still waiting", "carorderdel2", {{"id", 2}}},
        {"sending a waiting slot", "carorderend2", {{"id", 2}}},
        {"an unknown slot", "carorderend2", {{"id", 9}}},
        {"no slot id", "carorderdel2", Json::object()},
        {"lacking the items", "carorderend2", {{"id", 3}}},
        {"a speed-up without payment", "carorderup2", {{"id", 2}}},
        {"a speed-up of a ready slot", "carorderup2", {{"id", 3}, {"c", 5}}},
        {"no reward waits", "carorderrwrd2", {{"x", 24}, {"y", 67}}},
    };
    // Order 1 is sent and its reward collected before the cases run, so that carorderrwrd2 meets a
    // player for whom no reward waits.
    ASSERT_FALSE(Command("carorderend2", {{"id", 1}}).contains("error")) << "wheat is held";
    ASSERT_FALSE(Command("carorderrwrd2", Json::object()).contains("error"));
    // The state to compare with is taken only now, since the two commands above change both the
    // items and the board.
    const Json held = Record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(Command(c.Action, c.Request).contains("error"));
    }
    EXPECT_EQ(Record()["items"], held["items"]);
    EXPECT_EQ(Record()["cordr2"], held["cordr2"]);
    // Shows that the preparing commands did change the board, so the equality above is not that of
    // a board no command ever touched.
    EXPECT_NE(before["cordr2"], held["cordr2"]);
}

} // namespace

namespace {

using namespace devserver_wire;

using DevServerNotificationsTest = DevServerMapTest;

TEST_F(DevServerNotificationsTest, SwitchesAndHoursAreKeptAndSentBack)
{
    // The switches come as kind:value pairs parted by "|", the hours as start:end, and both are
    // kept by the one command.
    const Json answer = Command("setnotif", {{"notif", "12:0|21:1|99:1"}, {"notif_tm", "9:21"}});

    EXPECT_EQ(Changed(answer)["notif"]["12"]["en"], 0);
    EXPECT_EQ(Changed(answer)["notif"]["21"]["en"], 1);
    // Kind 99 is skipped without an error and the two kinds beside it still take effect, whereas a
    // malformed entry refuses the whole command.
    EXPECT_FALSE(Changed(answer)["notif"].contains("99")) << "a kind the player lacks is passed over";
    EXPECT_EQ(Changed(answer)["notif_tm"], Json::parse(R"({"sh": 9, "eh": 21})"));
    const Json record = Record();
    EXPECT_EQ(record["notif"]["12"]["en"], 0);
    EXPECT_EQ(record["notif"]["15"]["en"], 1) << "unnamed kinds keep their switch";
    EXPECT_EQ(record["notif_tm"], Json::parse(R"({"sh": 9, "eh": 21})"));

    // 0 and 24 are the outermost hours accepted; the next test has -1 and 25 refused.
    EXPECT_FALSE(Command("setnotif", {{"notif", ""}, {"notif_tm", "0:24"}}).contains("error")) << "only the hours";
    EXPECT_EQ(Record()["notif_tm"], Json::parse(R"({"sh": 0, "eh": 24})"));
}

TEST_F(DevServerNotificationsTest, RefusedSettingsChangeNothing)
{
    // The first five pairs have wrong hours: below 0, above 24, end before start, not whole, and
    // no end. The last three have wrong switches: a value other than 0 or 1, no value, and a kind
    // that is no number.
    const char* const refused[][2] = {{"12:0", "-1:20"}, {"12:0", "8:25"}, {"12:0", "20:8"}, {"12:0", "9.5:21"},
        {"12:0", "9"}, {"12:2", "8:22"}, {"12", "8:22"}, {"12:0|x:1", "8:22"}};
    for (const auto& [notif, hours] : refused) {
        SCOPED_TRACE(std::string(notif) + " " + hours);
        EXPECT_TRUE(Command("setnotif", {{"notif", notif}, {"notif_tm", hours}}).contains("error"));
    }
    // Several refused requests carry a valid "12:0" beside the bad part, so kind 12 still being on
    // shows that a request is applied whole or not at all.
    const Json record = Record();
    EXPECT_EQ(record["notif"]["12"]["en"], 1);
    EXPECT_EQ(record["notif_tm"], Json::parse(R"({"sh": 8, "eh": 22})"));
}

} // namespace
