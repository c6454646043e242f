// The submarine room: element levels from the sections and raised on the
// client, the upgrade event for the current player only, the leaders shown
// during a run and the HUD alarm.

#include "game/User/MiniGames/MiniGameRoomFixture.h"

#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/UserMiniGameBarigaSlot.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// An entry whose elements all top out at level 3.
class ThreeLevels : public UserSubmarineData {
public:
    using UserSubmarineData::UserSubmarineData;

protected:
    std::optional<int> MaxLevelId(int) const override { return 3; }
};

class CurrentSubmarineTest : public test::MiniGameRoomFixture {
protected:
    CurrentSubmarineTest() { Game::User->Settings = std::make_shared<UserSettings>(); }

    // A section of the submarine event for room "r1" with the given players and times.
    void Apply(const std::string& players, std::int64_t playLeft = 100, std::int64_t left = 200)
    {
        const auto section = engine::json::FromText<ServerSubmarine>(R"({"id": "r1", "Data": {"etm": )"
            + std::to_string(NOW + playLeft) + R"(, "ctm": )" + std::to_string(NOW + left) + R"(, "players": {)" + players
            + "}}}")
                                 .value();
        State->Update(&section);
    }

    CurrentSubmarine& Room() const { return *State->CurrentSubmarine(); }
    UserSubmarineData& Entry(int id) const { return dynamic_cast<UserSubmarineData&>(*Room().GetUserById(id)); }
};

TEST_F(CurrentSubmarineTest, RaisingALevelStopsAtTheHighestAndAnUnnamedElementGoesToTwo)
{
    CurrentSubmarine room("r1", State.get());
    ThreeLevels user(&room, 1);
    EXPECT_TRUE(user.UpgradeLevel(5));
    EXPECT_EQ(user.GetUpgradeLevelByElementId(5), 2) << "an element not named stands at level 1";
    EXPECT_TRUE(user.UpgradeLevel(5));
    EXPECT_FALSE(user.UpgradeLevel(5));
    EXPECT_EQ(user.GetUpgradeLevelByElementId(5), 3);

    UserSubmarineData withoutStatic(&room, 2);
    withoutStatic.SetUpgradeLevelByElementId(5, 2);
    EXPECT_FALSE(withoutStatic.UpgradeLevel(5)) << "no highest level known, nothing raised";
    EXPECT_EQ(withoutStatic.GetUpgradeLevelByElementId(5), 2);
    EXPECT_TRUE(withoutStatic.UpgradeLevel(6));
}

TEST_F(CurrentSubmarineTest, OnlyTheCurrentPlayersChangedLevelsRaiseTheUpgradeEvent)
{
    struct Case {
        const char* Name;
        std::string Players;
        bool Raised;
    };
    const Case cases[] = {
        {"first sent at level 1", R"("1": )" + Player("me", R"("upgrd": {"5": 1})"), true},
        {"the same level again", R"("1": )" + Player("me", R"("upgrd": {"5": 1})"), false},
        {"a higher level", R"("1": )" + Player("me", R"("upgrd": {"5": 3, "6": 0})"), true},
        {"another player's level", R"("2": )" + Player("rival", R"("upgrd": {"5": 4})"), false},
    };
    for (const Case& c : cases) {
        Events.clear();
        Apply(c.Players);
        const bool raised = std::find(Events.begin(), Events.end(), "upgrade") != Events.end();
        EXPECT_EQ(raised, c.Raised) << c.Name;
    }
    EXPECT_EQ(Entry(1).GetUpgradeLevelByElementId(5), 3);
    EXPECT_EQ(Entry(2).GetUpgradeLevelByElementId(5), 4) << "stored all the same";

    Events.clear();
    Room().AfterManualUpgrade();
    EXPECT_EQ(Events, (std::vector<std::string>{"upgrade"}));
}

TEST_F(CurrentSubmarineTest, ThePlayerRecordsFillTheSubmarineParts)
{
    Apply(R"("1": )" + Player("me", R"("next_map": 8, "free": 1000060, "free_cnt": 2,
        "slot": {"1": {"tm": 600, "contr_tm": 1000300, "speedup": 10}})"));

    EXPECT_EQ(Entry(1).NextMapId, 8);
    EXPECT_EQ(Entry(1).FreeFuelTimeLeft(), 60);
    EXPECT_EQ(Entry(1).FreeFuelCount, 2);
    EXPECT_EQ(Entry(1).Slots.at(1)->SpeedUp(), 5);
    EXPECT_EQ(Room().CurUserSubmarineData().get(), &Entry(1));
}

TEST_F(CurrentSubmarineTest, TheLeadersAreTheFirstThreePlacesWithAScore)
{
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
    const std::string idleSlot = R"("slot": {"1": {"in_items": []}})";
    struct Case {
        const char* Name;
        std::string Me;
        std::int64_t PlayLeft;
        std::int64_t Left;
        bool Alarm;
    };
    const Case cases[] = {
        {"nothing to do", R"("slot": {"1": {"contr_tm": 1000500}})", 100, 200, false},
        {"a due reward", R"("thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 1}]}})", 100, 200, true},
        {"a taken reward", R"("thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 1}], "end": 1}})", 100, 200, false},
        {"a contract can start in play", idleSlot, 100, 200, true},
        {"a contract can start while counting", idleSlot, 0, 200, false},
        {"the prize to take", R"("end": 0)", 0, 0, true},
        {"the prize taken", R"("end": 1)", 0, 0, true},
    };
    for (const Case& c : cases) {
        State->Free();
        Apply(R"("1": )" + Player("me", c.Me), c.PlayLeft, c.Left);
        Room().CheckAlarm();
        EXPECT_EQ(Room().NeedAlarm(), c.Alarm) << c.Name;
    }
}

TEST_F(CurrentSubmarineTest, TheAlarmWaitsForTheCurrentPlayerAndTheirSettings)
{
    Apply(R"("2": )" + Player("rival", R"("thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 1}]}})"));
    Room().CheckAlarm();
    EXPECT_FALSE(Room().NeedAlarm());

    Apply(R"("1": )" + Player("me", R"("thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 1}]}})"));
    Game::User->Settings.reset();
    Room().CheckAlarm();
    EXPECT_FALSE(Room().NeedAlarm());
}

} // namespace
