// The race commands: what taking, speeding up and removing a task send, the
// reward count of a player outside the race, and the automatic removal of
// expired flower tasks.

#include "game/User/GlobalRacing/RacingFixture.h"

#include "Game.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/NewRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UserGlobalRacingCommandsTest : public test::RacingFixture {
protected:
    UserGlobalRacingCommandsTest()
    {
        // The player has joined, since "au" lists u42. Slots 1 and 2 are relay tasks whose relay
        // times lie 100 and 50 s before NOW, so both are due for removal. Slot 3 has no relay and
        // no "id", which makes it the case for commands without a unique id.
        StartRace(R"(, "au": ["u42", "u2"], "data": {
            "1": {"num": 1, "type": 2, "it": 20, "cnt": 4, "relay": 1, "tm": 1699999000, "relay_tm": 1699999900, "id": "f1"},
            "2": {"num": 2, "type": 4, "cnt": 2, "relay": 1, "tm": 1699999000, "relay_tm": 1699999950, "id": "f2"},
            "3": {"num": 3, "type": 4, "cnt": 2}})");
    }

    // Pass only ids from 1 to 12: the lookup gives null for a slot off the board, and the result
    // is dereferenced here.
    static const NewRacingTask& Board(int id) { return *Mine()->GetNewTaskById(id); }

    // Passes once at least count commands have arrived, so a test that cares about the exact
    // number must compare it itself.
    void AwaitSent(const std::string& action, std::size_t count = 1)
    {
        ASSERT_TRUE(RunUntil([&] { return SentCommands(action).size() >= count; }, action));
    }
};

TEST_F(UserGlobalRacingCommandsTest, TakingATaskKeepsTheNextTaskIdAndSendsItsItem)
{
    // The tasks already done are numbered 1 and 2, so the one being taken becomes 3.
    ApplyTasks(R"({"data": {"u42": [{"num": 1, "tm": 1699999500, "end": 1}, {"num": 2, "tm": 1699999600, "end": 1}]}})");
    Racing().TaskInit(Board(1));
    EXPECT_EQ(Game::User->Settings->LastTaskId(), 3);
    AwaitSent("cmmnttskinit");
    const auto sent = SentCommands("cmmnttskinit").front();
    EXPECT_EQ(sent["id"], 1);
    // Slot 1's "it" 20 and "cnt" 4 travel as one string, item first.
    EXPECT_EQ(sent["its"], "20:4");
    EXPECT_EQ(sent["uniq_id"], "f1");
}

TEST_F(UserGlobalRacingCommandsTest, ATicketSpeedUpSendsTheTicketAndTheCallersPrice)
{
    Racing().TaskSpeeup(Board(3), 7, true);
    AwaitSent("cmmnttskup");
    const auto sent = SentCommands("cmmnttskup").front();
    EXPECT_EQ(sent["ticket"], 1);
    EXPECT_EQ(sent["c"], 7);
    EXPECT_FALSE(sent.contains("uniq_id"));
}

TEST_F(UserGlobalRacingCommandsTest, ASpeedUpBeyondTheCrystalsSendsNothing)
{
    // The fixture holds 20 crystals, so 21 is the smallest price that must be refused.
    Racing().TaskSpeeup(Board(3), 21, false);
    // Nothing sent can only be shown after the queue has had time to run; checking at once would
    // pass even if a command were waiting.
    Settle();
    EXPECT_TRUE(SentCommands("cmmnttskup").empty());
}

TEST_F(UserGlobalRacingCommandsTest, RemovingATaskWithoutRelaySendsNoUniqueId)
{
    // Only the command matters here, so the empty handler takes a rejection of the promise.
    Racing().TaskRemove(Board(3), false).Catch([](const std::exception_ptr&) {});
    AwaitSent("cmmnttskdel");
    EXPECT_FALSE(SentCommands("cmmnttskdel").front().contains("uniq_id"));
}

TEST_F(UserGlobalRacingCommandsTest, ARewardCountForAPlayerOutsideTheRaceSendsNothing)
{
    // The new "au" replaces the list from the constructor and leaves u42 out. The reward then
    // counts as settled locally, with both flags set and no command.
    ApplyRaces(R"({"cmmnt": {"7": {"au": ["u2"]}}})");
    Racing().GenerateReward();
    Settle();
    EXPECT_TRUE(SentCommands("cmmntgenrwrd").empty());
    EXPECT_TRUE(Mine()->IsCounted);
    EXPECT_TRUE(Mine()->ResultRewardTaken);
}

// A screen may still hold the community of the last race: joining the new one
// empties its board, so no slot of the old race can be taken.
TEST_F(UserGlobalRacingCommandsTest, JoiningARaceEmptiesTheBoardOfTheCommunityItReplaces)
{
    ApplyRaces(R"({"time": {"1": {"id": 1, "type": 1, "stime": 1699990000, "etime": 1700003600}}})");
    // This pointer keeps the old community alive after the join clears All, as an open screen
    // would.
    const auto held = Mine();
    ASSERT_NE(held, nullptr);
    // A value other than 0 makes the reset visible.
    held->AdditionalSlotCount = 2;
    bool joined = false;
    Racing().Init(1).Then([&joined] { joined = true; }).Catch([](const std::exception_ptr&) {});
    ASSERT_TRUE(RunUntil([&joined] { return joined; }, "the join's answer"));
    EXPECT_EQ(SentCommands("cmmntraceinit").front()["tid"], 1);
    EXPECT_TRUE(Racing().All.empty()) << "the join's answer brings no community here";
    EXPECT_EQ(held->AdditionalSlotCount, 0);
    for (const auto& slot : held->AllNew) {
        EXPECT_EQ(slot->TaskType, 0);
        EXPECT_EQ(slot->Relay, 0);
        EXPECT_TRUE(slot->UniqueId.empty());
    }
}

TEST_F(UserGlobalRacingCommandsTest, ExpiredFlowerTasksAreRemovedOneAfterAnother)
{
    ASSERT_NE(Mine(), nullptr);
    // The test body asks for no removal: the two expired slots are removed by the race itself,
    // slot 1 before slot 2.
    AwaitSent("cmmnttskgldel", 2);
    const auto removals = SentCommands("cmmnttskgldel");
    EXPECT_EQ(removals[0]["id"], 1);
    EXPECT_EQ(removals[1]["id"], 2);
    EXPECT_EQ(removals[1]["uniq_id"], "f2");
}

TEST_F(UserGlobalRacingCommandsTest, TheFlowerCheckResumesOnceTheRaceIsBack)
{
    // The race knows no community 8, so Mine() is null and the check has nothing to work on. Going
    // back to 7 finds the race again without a new race record.
    ApplyCommunity(R"({"id": "8"})");
    EXPECT_EQ(Mine(), nullptr);
    Settle();
    EXPECT_TRUE(SentCommands("cmmnttskgldel").empty());
    ApplyCommunity(R"({"id": "7"})");
    ASSERT_NE(Mine(), nullptr);
    AwaitSent("cmmnttskgldel");
}

} // namespace
