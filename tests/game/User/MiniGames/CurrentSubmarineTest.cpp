// The submarine room: element levels from the sections and raised on the
// client, the upgrade event for the current player only, the leaders shown
// during a run and the HUD alarm.

#include "game/User/MiniGames/MiniGameRoomFixture.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/SubmarineElement.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/StaticData.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "User/Offers/UserOfferSubmarineFuel.h"
#include "User/Offers/UserOffers.h"
#include "User/UserSettings.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each test gets State from the room fixture, feeds it sections through Apply and reads the result
// through Room and Entry. Both helpers dereference what they find, so an Apply that names the
// player has to come first.
class CurrentSubmarineTest : public test::MiniGameRoomFixture {
protected:
    // The alarm check needs settings: the last test resets them and then expects no alarm even
    // with a reward due.
    CurrentSubmarineTest() { Game::User->Settings = std::make_shared<UserSettings>(); }
    // The registry is global and outlives the fixture. DeepVariant puts State into it, so without
    // this the next test would still find this test's event.
    ~CurrentSubmarineTest() override { GlobalMiniGames::All.clear(); }

    // The "deep" variant's static record: the screw (id 2, two levels, the
    // second for 5 coins) before the hull (id 7, three levels for eggs), the
    // room on that variant and the event in the registry, as the controller
    // finds it.
    void DeepVariant()
    {
        // The price under a level is what it costs to reach that level, so a hull at level 2 needs
        // the 6 of level 3. The text names 7 before 2 while the tests expect the screw first, so
        // the order searched is not the order written here.
        const auto elements = engine::json::Value::parse(R"({
            "7": {"id": 7, "#id": "Hull", "levels": {"1": {"val": 0},
                "2": {"in_its": {"0": {"id": 4, "cnt": 3}}, "val": 10},
                "3": {"in_its": {"0": {"id": 4, "cnt": 6}}, "val": 20}}},
            "2": {"id": 2, "#id": "Screw", "levels": {"1": {"val": 0},
                "2": {"in_its": {"0": {"id": 1, "cnt": 5}}, "val": 18}}}})");
        const auto settings = engine::json::Value::parse(R"({"link_items": {"data": {"coin": {"item": 4}}}})");
        Game::Static->UpdateMiniGames("submarine", "deep", "deep.json", &elements);
        Game::Static->UpdateMiniGames("submarine", "deep", "deep_settings.json", &settings);
        // SubmarineEventController is called without a room, so it can reach this event through
        // the registry alone.
        GlobalMiniGames::All["submarine"] = State;
        // Apply splices this in front of "etm", hence the trailing comma. It has to be set before
        // Apply, or the section names no variant.
        _gameType = R"("game_type": "deep", )";
    }

    // A section of the submarine event for room "r1" with the given players and times.
    void Apply(const std::string& players, std::int64_t playLeft = 100, std::int64_t left = 200)
    {
        // The two times choose the phase. With NOW at 1000000 the defaults give "etm" 1000100 and
        // "ctm" 1000200, a run in play; 0 and 200 put the event in the counting stage, and 0 and 0
        // put it past both times.
        const auto section = engine::json::FromText<ServerSubmarine>(R"({"id": "r1", "Data": {)" + _gameType + R"("etm": )"
            + std::to_string(NOW + playLeft) + R"(, "ctm": )" + std::to_string(NOW + left) + R"(, "players": {)" + players
            + "}}}")
                                 .value();
        // Sections add to the room that is already there: a player whom a later section leaves out
        // keeps the earlier data. Tests that need a fresh room call State->Free() first.
        State->Update(&section);
    }

    CurrentSubmarine& Room() const { return *State->CurrentSubmarine(); }
    // The cast to a reference throws std::bad_cast if the entry is of another class, so a wrong
    // entry type fails the test at once.
    UserSubmarineData& Entry(int id) const { return dynamic_cast<UserSubmarineData&>(*Room().GetUserById(id)); }

    // The element id and level id of a level object; {0, 0} for none.
    static std::pair<int, int> Ids(const std::shared_ptr<SubmarineElementLevel>& level)
    {
        // The null case comes first because level is dereferenced below. The pair {0, 0} cannot be
        // mistaken for a level in these tests, whose element ids and levels start above 0.
        if (level == nullptr) {
            return {0, 0};
        }
        const auto element = level->Element();
        // An element id of -1 marks a level that has lost its element, which keeps that failure
        // apart from having no level at all.
        return {element != nullptr ? element->Id : -1, level->LevelId};
    }

private:
    std::string _gameType;
};

TEST_F(CurrentSubmarineTest, ThePlayersLevelsAreTheStaticLevelsOfTheirElements)
{
    DeepVariant();
    // The section names the hull alone, so the screw's level 1 below is the default and not a sent
    // value.
    Apply(R"("1": )" + Player("me", R"("upgrd": {"7": 2})"));
    const UserSubmarineData& me = Entry(1);

    EXPECT_EQ(Ids(me.GetUpgradeBody()), std::make_pair(7, 2)) << "the hull by its model id, at the sent level";
    EXPECT_EQ(Ids(me.GetUpgradeScrew()), std::make_pair(2, 1)) << "an element not sent stands at level 1";
    EXPECT_EQ(Ids(me.GetUpgradePeriscope()), std::make_pair(0, 0)) << "the variant has no periscope";
    EXPECT_EQ(Ids(me.GetUpgradeElementLevel(7)), std::make_pair(7, 2));
    // Id 9 is neither in the variant nor in the section, and the lookup answers null for it.
    EXPECT_EQ(me.GetUpgradeElementLevel(9), nullptr);
}

TEST_F(CurrentSubmarineTest, RaisingALevelStopsAtTheElementsHighestAndAnUnnamedElementGoesToTwo)
{
    DeepVariant();
    // Element 9 has a sent level but no static record, while element 2 has a static record but no
    // sent level. The test needs both gaps.
    Apply(R"("1": )" + Player("me", R"("upgrd": {"7": 2, "9": 2})"));
    UserSubmarineData& me = Entry(1);

    // The hull goes from 2 to 3, its highest. The second call then returns false and must leave
    // the 3 as it is.
    EXPECT_TRUE(me.UpgradeLevel(7));
    EXPECT_EQ(me.GetUpgradeLevelByElementId(7), 3);
    EXPECT_FALSE(me.UpgradeLevel(7)) << "the hull has three levels";
    EXPECT_EQ(me.GetUpgradeLevelByElementId(7), 3);

    EXPECT_TRUE(me.UpgradeLevel(2));
    EXPECT_EQ(me.GetUpgradeLevelByElementId(2), 2) << "an element not named stands at level 1";
    EXPECT_FALSE(me.UpgradeLevel(2)) << "the screw has two levels";

    // The refusal must also keep the sent level, so 9 stays at 2.
    EXPECT_FALSE(me.UpgradeLevel(9)) << "no static element, no highest level: nothing raised";
    EXPECT_EQ(me.GetUpgradeLevelByElementId(9), 2);
}

TEST_F(CurrentSubmarineTest, TheEventsCoinAndTheFirstAffordableUpgradeComeFromTheVariantsRecord)
{
    // Checked before DeepVariant, while no submarine event is in the registry.
    EXPECT_EQ(SubmarineEventController::CoinItem(), nullptr);
    DeepVariant();
    Apply(R"("1": )" + Player("me", R"("upgrd": {"7": 2})"));
    ASSERT_NE(SubmarineEventController::CoinItem(), nullptr);
    EXPECT_EQ(SubmarineEventController::CoinItem()->Id, EGG);
    EXPECT_TRUE(Room().IsGetStatic());

    struct Case {
        const char* Name;
        std::map<int, int> Held;
        std::pair<int, int> Level;
    };
    // The hull stands at level 2, so its next step costs 6 eggs and the 3 eggs of level 2 buy
    // nothing. The screw stands at level 1 by default and its next step costs 5 coins. When both
    // can be paid, the screw wins.
    const Case cases[] = {
        {"nothing held", {}, {0, 0}},
        {"the hull's current price only", {{EGG, 3}}, {0, 0}},
        {"the hull's next level", {{EGG, 6}}, {7, 2}},
        {"the screw comes first in the record", {{EGG, 6}, {COINS, 5}}, {2, 1}},
    };
    for (const Case& c : cases) {
        // Both counts start at 0, so a row that leaves an item out does not keep the amount from
        // the row before.
        std::map<int, int> counts{{EGG, 0}, {COINS, 0}};
        for (const auto& [id, count] : c.Held) {
            counts[id] = count;
        }
        Items().Update(&counts, 1);
        // The level returned is the one the element stands at, not the one to be bought: {7, 2}
        // means that the hull can go from 2 to 3.
        EXPECT_EQ(Ids(SubmarineEventController::CanUpgradeAnyElement()), c.Level) << c.Name;
    }

    // This relies on the last row above, which leaves 6 eggs and 5 coins in the inventory. Moving
    // or reordering the rows changes what the alarm sees.
    Room().CheckAlarm();
    EXPECT_TRUE(Room().NeedAlarm()) << "an affordable upgrade in play";
    // The eggs and coins are still held, so the alarm can go out just because no element has a
    // level left to buy. NeedAlarm is read after a new CheckAlarm.
    Entry(1).SetUpgradeLevelByElementId(2, 2);
    Entry(1).SetUpgradeLevelByElementId(7, 3);
    Room().CheckAlarm();
    EXPECT_FALSE(Room().NeedAlarm()) << "every element at its highest level";
}

TEST_F(CurrentSubmarineTest, OnlyTheCurrentPlayersChangedLevelsRaiseTheUpgradeEvent)
{
    struct Case {
        const char* Name;
        std::string Players;
        bool Raised;
    };
    // The rows share one room and build on each other, so their order matters. The first raises
    // the event although level 1 is also the default for an element not sent; the second repeats
    // that level and changes nothing.
    const Case cases[] = {
        {"first sent at level 1", R"("1": )" + Player("me", R"("upgrd": {"5": 1})"), true},
        {"the same level again", R"("1": )" + Player("me", R"("upgrd": {"5": 1})"), false},
        {"a higher level", R"("1": )" + Player("me", R"("upgrd": {"5": 3, "6": 0})"), true},
        {"another player's level", R"("2": )" + Player("rival", R"("upgrd": {"5": 4})"), false},
    };
    for (const Case& c : cases) {
        // Without this the event of an earlier row would count for the rows that expect none.
        Events.clear();
        Apply(c.Players);
        // The event is searched for rather than compared with the whole list, since a section may
        // raise other events too.
        const bool raised = std::find(Events.begin(), Events.end(), "upgrade") != Events.end();
        EXPECT_EQ(raised, c.Raised) << c.Name;
    }
    EXPECT_EQ(Entry(1).GetUpgradeLevelByElementId(5), 3);
    EXPECT_EQ(Entry(2).GetUpgradeLevelByElementId(5), 4) << "stored all the same";

    Events.clear();
    // The event is raised here without any change of level, and it has to be the sole one.
    Room().AfterManualUpgrade();
    EXPECT_EQ(Events, (std::vector<std::string>{"upgrade"}));
}

TEST_F(CurrentSubmarineTest, ThePlayerRecordsFillTheSubmarineParts)
{
    // The times are absolute: "free" at 1000060 is 60 seconds after NOW. The contract ends at
    // 1000300, so 300 of its 600 seconds remain, and a "speedup" of 10 comes out as 5.
    Apply(R"("1": )" + Player("me", R"("next_map": 8, "free": 1000060, "free_cnt": 2,
        "slot": {"1": {"tm": 600, "contr_tm": 1000300, "speedup": 10}})"));

    EXPECT_EQ(Entry(1).NextMapId, 8);
    EXPECT_EQ(Entry(1).FreeFuelTimeLeft(), 60);
    EXPECT_EQ(Entry(1).FreeFuelCount, 2);
    EXPECT_EQ(Entry(1).Slots.at(1)->SpeedUp(), 5);
    // Comparing addresses shows that the current player's data is the room's own entry and not a
    // copy.
    EXPECT_EQ(Room().CurUserSubmarineData().get(), &Entry(1));
}

TEST_F(CurrentSubmarineTest, TheLeadersAreTheFirstThreePlacesWithAScore)
{
    // Four players compete for three places. Players 2 and 4 have the scores 9 and 3; players 1
    // and 3 have 0, so whichever of them takes third place is left out.
    Apply(R"("1": )" + Player("a", Res(0, 5)) + R"(, "2": )" + Player("b", Res(9, 5)) + R"(, "3": )"
        + Player("c", Res(0, 1)) + R"(, "4": )" + Player("d", Res(3, 5)));

    std::vector<int> leaders;
    for (const auto& user : Room().GetUsersByPlace()) {
        leaders.push_back(user->PlayerId);
    }
    EXPECT_EQ(leaders, (std::vector<int>{2, 4})) << "place 3 has no score";
}

TEST_F(CurrentSubmarineTest, TheAlarmShowsForDueRewardsRunnableContractsAndThePrize)
{
    // An empty "in_items" makes a contract that costs nothing, so it can start whatever the player
    // holds.
    const std::string idleSlot = R"("slot": {"1": {"in_items": []}})";
    struct Case {
        const char* Name;
        std::string Me;
        std::int64_t PlayLeft;
        std::int64_t Left;
        bool Alarm;
    };
    // The contract in the first row runs until 1000500, so its slot is busy. The reward rows
    // differ in "end" alone, and the idle slot rows differ in the phase alone, which ties each
    // result to that one value.
    const Case cases[] = {
        {"nothing to do", R"("slot": {"1": {"contr_tm": 1000500}})", 100, 200, false},
        {"a due reward", R"("thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 1}]}})", 100, 200, true},
        {"a taken reward", R"("thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 1}], "end": 1}})", 100, 200, false},
        {"a contract can start in play", idleSlot, 100, 200, true},
        {"a contract can start while counting", idleSlot, 0, 200, false},
        {"a contract priced in coins the player lacks", R"("slot": {"1": {"in_items": [{"id": 1, "cnt": 500}]}})", 100,
            200, false},
        {"the prize to take", R"("end": 0)", 0, 0, true},
        {"the prize taken", R"("end": 1)", 0, 0, true},
    };
    for (const Case& c : cases) {
        // The room is dropped between rows because sections add up: a slot or reward from an
        // earlier row would otherwise raise the alarm in a later one.
        State->Free();
        Apply(R"("1": )" + Player("me", c.Me), c.PlayLeft, c.Left);
        Room().CheckAlarm();
        EXPECT_EQ(Room().NeedAlarm(), c.Alarm) << c.Name;
    }
    // The row priced at 500 coins is the one that matters here: finding that the player cannot pay
    // must stay a silent check.
    EXPECT_TRUE(BankWindows->Banks.empty()) << "the alarm, checked every second, never opens the bank";
}

// While the player's fuel offer is on sale, its free fuel speaks for the
// fuel contracts: a contract that could start no longer raises the alarm.
TEST_F(CurrentSubmarineTest, AFuelOfferOnSaleStandsInForTheFuelContracts)
{
    const std::string idleSlot = R"("slot": {"1": {"in_items": []}})";
    // A position without "price" is the free one. The paid text differs in having a price, so the
    // alarm's choice rests on that key.
    const std::string free = R"({"1": [{"item": {"id": 1601, "cnt": 1}}]})";
    const std::string paid = R"({"1": [{"price": {"id": 2, "cnt": 3}, "item": {"id": 1601, "cnt": 3}}]})";
    struct Case {
        const char* Name;
        std::string Positions;
        std::int64_t OfferLeft;
        std::string Me;
        std::int64_t PlayLeft;
        bool Alarm;
    };
    // In the third row the idle slot would raise the alarm by itself, as the test above shows, but
    // the offer on sale silences it. In the fourth the offer has run out and the slot counts
    // again.
    const Case cases[] = {
        {"free fuel in play", free, 3600, "", 100, true},
        {"free fuel while counting", free, 3600, "", 0, false},
        {"only paid fuel, a contract could start", paid, 3600, idleSlot, 100, false},
        {"the offer over, a contract could start", paid, -1, idleSlot, 100, true},
    };
    for (const Case& c : cases) {
        auto record = nlohmann::ordered_json::parse(R"({"type": "submarine_fuel", "data": )" + c.Positions + "}");
        // The end of the sale is absolute: 3600 puts it an hour after NOW, and -1 puts it one
        // second in the past.
        record["tm"] = NOW + c.OfferLeft;
        // A new list for each row leaves that row's offer as the sole one, so the expired offer of
        // the last row is not masked by an earlier one.
        Game::User->Offers = std::make_shared<UserOffers>();
        const auto offer = UserOffers::CreateOffer(1610, record);
        // This proves that "type" selected the fuel offer class. With another class the rows
        // expecting no alarm could pass for the wrong reason.
        ASSERT_NE(std::dynamic_pointer_cast<UserOfferSubmarineFuel>(offer), nullptr) << c.Name;
        Game::User->Offers->All.push_back(offer);
        State->Free();
        Apply(R"("1": )" + Player("me", c.Me), c.PlayLeft, 200);
        Room().CheckAlarm();
        EXPECT_EQ(Room().NeedAlarm(), c.Alarm) << c.Name;
    }
    Game::User->Offers.reset();
}

TEST_F(CurrentSubmarineTest, TheAlarmWaitsForTheCurrentPlayerAndTheirSettings)
{
    // The reward is due for player 2, and the room has no entry for the current player yet.
    Apply(R"("2": )" + Player("rival", R"("thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 1}]}})"));
    Room().CheckAlarm();
    EXPECT_FALSE(Room().NeedAlarm());

    // The same reward now belongs to the current player and would raise the alarm, so the missing
    // settings are what holds it back.
    Apply(R"("1": )" + Player("me", R"("thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 1}]}})"));
    Game::User->Settings.reset();
    Room().CheckAlarm();
    EXPECT_FALSE(Room().NeedAlarm());
}

} // namespace
