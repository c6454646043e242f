// The development server's competitions for the sample player: community 7
// races communities 8 and 9 until 2033 in league 1 (three tasks a member, a
// 600 s cooldown skipped for 5 crystals, a slot for 10), the player races with
// animal 1 and owns animal 2 (its level 2 for 250 coins and 900 s), sits in
// the contest room "dev_pvp_1" (capacity 10, flights of 3600 s at 5 crystals)
// and has rating lines; the player holds 1500 coins, 25 crystals and 3 eggs.

#include "integration/DevServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both helpers read the answer's "global" part. Prices and held items are checked through Changed
// instead, so most tests look at both halves of one answer.
class DevServerRaceTest : public DevServerMapTest {
protected:
    Json Global(const Json& answer) const { return answer["global"]; }
    // The community's tasks are grouped by member uid, each member with an array that keeps its
    // tasks in the order they were taken.
    Json MyTasks(const Json& answer) const { return Global(answer)["cmmnt"]["tasks"]["data"][Player.Uid]; }
};

TEST_F(DevServerRaceTest, ATakenTaskJoinsThePlayersTasksAndStartsTheSlotsCooldown)
{
    // "its" names an item and a count, 20:3, and the count becomes the task's "cnt".
    const Json taken = Command("cmmnttskinit", {{"id", 1}, {"type", 2}, {"its", "20:3"}});
    ASSERT_FALSE(taken.contains("error")) << taken.dump();
    ASSERT_EQ(MyTasks(taken).size(), 1u);
    EXPECT_EQ(MyTasks(taken)[0]["num"], 1);
    EXPECT_EQ(MyTasks(taken)[0]["cnt"], 3);
    EXPECT_GT(MyTasks(taken)[0]["tm"].get<std::int64_t>(), WallSecondsNow());
    // The board slot has a time of its own beside the task's: the cooldown starts when the task is
    // taken, not when it is finished.
    EXPECT_GT(Global(taken)["reces"]["cmmnt"]["7"]["data"]["1"]["tm"].get<std::int64_t>(), WallSecondsNow());

    // These cases need the task taken above: it is still running and has counted nothing, so
    // neither a second task nor its completion can pass.
    ExpectRefused({
        {"a task runs", "cmmnttskinit", {{"id", 2}}},
        {"slot outside the board", "cmmnttskinit", {{"id", 13}}},
        {"not reached its count", "cmmnttskend", Json::object()},
        {"the removal of another's task", "cmmnttskdel", {{"id", 7}}},
        {"the removal of a resting board task", "cmmnttskgldel", {{"id", 9}}},
        {"the race runs", "cmmntgenrwrd", Json::object()},
        {"nothing counted", "cmmntrwrd", Json::object()},
    });
    // Removal marks the entry with "rm" and leaves it in the array, which is why the next task
    // makes the size 2 and not 1.
    const Json removed = Command("cmmnttskdel", {{"id", 1}});
    ASSERT_FALSE(removed.contains("error")) << removed.dump();
    EXPECT_EQ(MyTasks(removed)[0]["rm"], 1);
    // The next task follows the dropped one: a fresh load must meet the newest last.
    const Json next = Command("cmmnttskinit", {{"id", 2}});
    // The same request for slot 2 was refused while the first task ran, so its success shows that
    // a removed task no longer blocks a new one.
    ASSERT_FALSE(next.contains("error")) << next.dump();
    ASSERT_EQ(MyTasks(next).size(), 2u);
    EXPECT_EQ(MyTasks(next)[0]["num"], 1);
    EXPECT_EQ(MyTasks(next)[1]["num"], 2);
}

// The sample player is an elder of Valley Growers: an open board task it
// removes rests for the league's cooldown, a flower task loses its relay too.
TEST_F(DevServerRaceTest, AnElderRemovesAnOpenBoardTaskWhichRestsItsCooldown)
{
    for (const int slot : {2, 3}) {
        const Json removed = Command("cmmnttskgldel", {{"id", slot}});
        ASSERT_FALSE(removed.contains("error")) << removed.dump();
        const Json board = Global(removed)["reces"]["cmmnt"]["7"]["data"][std::to_string(slot)];
        // The clock is read again after the answer, so up to 10 of the 600 seconds may have passed
        // by then.
        EXPECT_GE(board["tm"].get<std::int64_t>(), WallSecondsNow() + 590) << slot;
        // A missing "relay" and a zero one both pass.
        EXPECT_EQ(board.value("relay", 0), 0) << slot;
    }
}

// The same sample race with the player's community role lowered. The role is written before the
// base SetUp, so the whole test runs with it.
class DevServerRaceMemberTest : public DevServerRaceTest {
protected:
    void SetUp() override
    {
        Edit(Server.DataFolder() / "communities.json", [](Json& communities) { communities["7"]["_sample_role"] = 4; });
        DevServerRaceTest::SetUp();
    }
};

TEST_F(DevServerRaceMemberTest, AMemberRemovesNoBoardTask)
{
    // An elder may remove this very slot in the test above, so only the role can make the
    // difference here.
    ExpectRefused({{"a plain member's removal", "cmmnttskgldel", {{"id", 2}}}});
}

TEST_F(DevServerRaceTest, ACooldownSpeedUpNeedsItsShareAndASlotTakesItsPrice)
{
    // Taking the task puts slot 2 on cooldown, which gives the speed-up something to shorten. Slot
    // 1 is left alone to serve as the slot that is not cooling down.
    ASSERT_FALSE(Command("cmmnttskinit", {{"id", 2}}).contains("error"));
    // Almost all of the 600 s remain, so the share is still the full 5 crystals and 4 are too few.
    ExpectRefused({
        {"below the share", "cmmnttskup", {{"id", 2}, {"c", 4}}},
        {"no race ticket", "cmmnttskup", {{"id", 2}, {"ticket", 1}}},
        {"a slot not cooling down", "cmmnttskup", {{"id", 1}, {"c", 5}}},
    });
    // The crystals go from 25 to 20 here, and the extra slot below takes 10 more, so the two
    // purchases have to stay in this order.
    const Json sped = Command("cmmnttskup", {{"id", 2}, {"c", 5}});
    ASSERT_FALSE(sped.contains("error")) << sped.dump();
    EXPECT_EQ(Changed(sped)["items"]["2"], 20);
    const Json bought = Command("cmmnttskbuy", Json::object());
    ASSERT_FALSE(bought.contains("error")) << bought.dump();
    EXPECT_EQ(Changed(bought)["items"]["2"], 10);
    EXPECT_EQ(Global(bought)["cmmnt"]["tasks"]["buy"], 1);
}

TEST_F(DevServerRaceTest, AnAnimalUpgradeTakesItsPriceAndCancelAndForceNeedItRunning)
{
    // These run before any upgrade starts: animal 2 has nothing to cancel or to force yet.
    ExpectRefused({
        {"bought already", "raceaniminit", {{"id", 1}}},
        {"no next level", "raceanimupgr", {{"id", 1}, {"type", 2}}},
        {"no upgrade to cancel", "raceanimupgrcalcel", {{"id", 2}, {"type", 1}}},
        {"no upgrade to force", "raceanimforce", {{"id", 2}, {"type", 1}, {"c", 4}}},
    });
    const Json upgraded = Command("raceanimupgr", {{"id", 2}, {"type", 1}});
    ASSERT_FALSE(upgraded.contains("error")) << upgraded.dump();
    EXPECT_EQ(Changed(upgraded)["items"]["1"], 1500 - 250);
    // The new level is written as soon as the upgrade starts, although its 900 s still run, so
    // "lvl" alone does not tell that an upgrade is finished.
    EXPECT_EQ(Changed(upgraded)["ranim"]["2"]["type"]["1"]["lvl"], 2);
    // The whole 900 s cost 4 crystals. The refused 3 must not be taken, or the accepted payment
    // would leave 18 and not 21.
    EXPECT_TRUE(Command("raceanimforce", {{"id", 2}, {"type", 1}, {"c", 3}}).contains("error")) << "below the share";
    const Json forced = Command("raceanimforce", {{"id", 2}, {"type", 1}, {"c", 4}});
    ASSERT_FALSE(forced.contains("error")) << forced.dump();
    EXPECT_EQ(Changed(forced)["items"]["2"], 21);
    // A forced upgrade no longer counts as running, so it cannot be cancelled after the fact.
    EXPECT_TRUE(Command("raceanimupgrcalcel", {{"id", 2}, {"type", 1}}).contains("error")) << "finished";
}

TEST_F(DevServerRaceTest, TheContestAirshipCarriesHeldGoodsAndComesBackForItsPrice)
{
    // The contest room takes 10 goods, so 11 are too many whatever the player holds. No airship
    // has left yet, so there is nothing to bring back.
    ExpectRefused({
        {"more than the capacity", "fairgoodssend", {{"goods", Json::array({{{"order_id", 1}, {"cnt", 11}}})}}},
        {"goods not held", "fairgoodssend", {{"goods", Json::array({{{"order_id", 2}, {"cnt", 1}}})}}},
        {"nothing to bring back", "fairgoodsget", {{"c", 5}}},
        {"the wrong purchase count", "fairaddcpct", {{"k", 1}}},
        {"the contest runs", "fairrwrd", Json::object()},
    });
    // Order 1 is filled with eggs: two of the three held leave with the airship at once, before
    // any points are paid.
    const Json sent = Command("fairgoodssend", {{"goods", Json::array({{{"order_id", 1}, {"cnt", 2}}})}});
    ASSERT_FALSE(sent.contains("error")) << sent.dump();
    EXPECT_EQ(Changed(sent)["items"]["20"], 1);
    // The airship can be neither collected nor called back free during its flight. The paid return
    // ends the flight but pays nothing itself; fairordend does that afterwards.
    EXPECT_TRUE(Command("fairordend", Json::object()).contains("error")) << "still flying";
    EXPECT_TRUE(Command("fairgoodsget", {{"tp", 1}}).contains("error")) << "not free while flying";
    const Json back = Command("fairgoodsget", {{"c", 5}});
    ASSERT_FALSE(back.contains("error")) << back.dump();
    const Json collected = Command("fairordend", Json::object());
    ASSERT_FALSE(collected.contains("error")) << collected.dump();
    // Each of the two eggs is worth 5 points and 4 coins: the score goes from 12 to 22 and the
    // coins from 1500 to 1508.
    EXPECT_EQ(Global(collected)["fair"]["data"][0]["scr"], 12 + 2 * 5);
    EXPECT_EQ(Changed(collected)["items"]["1"], 1500 + 2 * 4);
}

TEST_F(DevServerRaceTest, ACommunitysMembersComeWithTheNamesTheServerKnows)
{
    const Json info = Command("cmmntraceinfo", {{"id", "7"}});
    ASSERT_FALSE(info.contains("error")) << info.dump();
    // The users are keyed by uid, and the player stands among them like any other member.
    const Json users = Global(info)["cmmnt"]["users"];
    EXPECT_EQ(users[Player.Uid]["info"]["fn"], "Robin");
    EXPECT_EQ(users["9001"]["info"]["fn"], "Mira");
    EXPECT_EQ(users["9001"]["info"]["ln"], "Hill");
}

TEST_F(DevServerRaceTest, TheRatingsAnswerThePagesAndThePlayersOwnLines)
{
    // One answer holds both views: the shared list in "global", where the player appears under its
    // uid, and the player's own line among the changes.
    const Json ratings = Command("inforatings", Json::object());
    ASSERT_FALSE(ratings.contains("error")) << ratings.dump();
    EXPECT_EQ(Global(ratings)["ratings"]["list"]["1"]["5"]["user"]["info"]["uid"], Player.Uid);
    EXPECT_EQ(Changed(ratings)["rating"]["1"]["rank_old"], 8);
}

} // namespace
