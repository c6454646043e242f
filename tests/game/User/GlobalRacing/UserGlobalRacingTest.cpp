// The community race merged from the global "reces" and the own community's
// "tasks": places, the board, rewards, the members' order and the own task
// that reaches its count.

#include "game/User/GlobalRacing/RacingFixture.h"

#include "Network/Queries/ServerObjects/Racing/ServerRaces.h"
#include "User/Communities/UserCommunities.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/EventSchedules.h"
#include "User/Racing/NewRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/UserData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UserGlobalRacingTest : public test::RacingFixture {
protected:
    UserGlobalRacingTest()
    {
        // Subscribed before a test starts its race, so the events of the first merge are recorded
        // too, in the order they were raised.
        _events = Racing().RacingUpdateEvent.Subscribe([this](const RacingCommunity& community) {
            Events.push_back(community.Cid);
        });
    }

    std::vector<std::string> Events;

private:
    engine::Disposable _events;
};

TEST_F(UserGlobalRacingTest, ARaceWithoutAPlayersCommunityMergesNothing)
{
    // An empty set of communities means the player belongs to none, and the race record must then
    // leave no trace: no entries, no events and no race id.
    Game::User->Communities = std::make_shared<UserCommunities>();
    StartRace();
    EXPECT_TRUE(Racing().All.empty());
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Racing().Id, "");
}

TEST_F(UserGlobalRacingTest, TheRacesWindowsReachTheRacingSchedulesWithOrWithoutACommunity)
{
    Game::User->RacingSchedules = std::make_shared<EventSchedules>();
    Game::User->Communities = std::make_shared<UserCommunities>();
    // Window 4 comes first in the text but starts at 500, after window 2 at 100, so the order
    // checked below can only come from sorting. The ids are taken from the keys, as the entries
    // carry none.
    ApplyRaces(R"({"time": {"4": {"stime": 500, "etime": 900}, "2": {"stime": 100, "etime": 200}}})");
    ASSERT_EQ(Game::User->RacingSchedules->All.size(), 2u);
    EXPECT_EQ(Game::User->RacingSchedules->All.front()->Id, 2) << "sorted by start";
    EXPECT_TRUE(Events.empty()) << "no community: the schedules only";

    StartRace();
    // Only the end is sent: it moves from 900 to 1000 while the start stays 500, and no second
    // window 4 is added.
    ApplyRaces(R"({"time": {"4": {"etime": 1000}}})");
    EXPECT_EQ(Game::User->RacingSchedules->GetById(4)->EndTime, 1000);
    EXPECT_EQ(Game::User->RacingSchedules->GetById(4)->StartTime, 500) << "a known window keeps what is not sent";
    EXPECT_EQ(Game::User->RacingSchedules->All.size(), 2u);
}

TEST_F(UserGlobalRacingTest, CommunitiesArePlacedByScoreAndEqualScoresKeepTheirArrival)
{
    StartRace();
    // Community 8 arrives after 7 and 9 and must not pass one that has the same score. The record
    // names only 8, so it adds one event and does not announce 7 and 9 again.
    ApplyRaces(R"({"cmmnt": {"8": {"nm": "Late", "res": 40}}})");
    EXPECT_EQ(Racing().Id, "r1");
    EXPECT_EQ(Events, (std::vector<std::string>{"7", "9", "8"}));
    EXPECT_EQ(Racing().GetPlaceByCid("9"), 1);
    EXPECT_EQ(Racing().GetPlaceByCid("7"), 2);
    EXPECT_EQ(Racing().GetPlaceByCid("8"), 3);
    // Places count from 1, which leaves 0 for a community that is not in the race.
    EXPECT_EQ(Racing().GetPlaceByCid("404"), 0);
    EXPECT_EQ(Mine()->GetPlace(), 2);
    EXPECT_EQ(Mine()->TimeLeft(), 3600);
    EXPECT_TRUE(Mine()->IsCurrentUserCommunity());
    EXPECT_EQ(Mine()->ActiveParticipants, (std::vector<std::string>{"u2", "u3"}));

    // Another race of the community starts from scratch.
    ApplyCommunity(R"({"id": "7", "rid": "r2"})");
    // The changed race id drops the communities of r1. Only 9 is named for r2, so it stands alone
    // and the player's own community is missing until a record brings it.
    ApplyRaces(R"({"cmmnt": {"9": {"res": 1}}})");
    ASSERT_EQ(Racing().All.size(), 1u);
    EXPECT_EQ(Mine(), nullptr);
}

TEST_F(UserGlobalRacingTest, TheBoardTakesSlotsOneToTwelveOnly)
{
    // Slots 13 and 0 lie just outside the range and share type 6, which no valid slot uses, so
    // finding that type anywhere on the board would show that one slipped in. The board has all
    // twelve slots although only two valid ones were sent.
    StartRace(R"(, "data": {"1": {"num": 1, "type": 12, "cnt": 4, "rwrd": 30, "weight": 2},
        "12": {"num": 12, "type": 5}, "13": {"num": 13, "type": 6}, "0": {"num": 0, "type": 6}})");
    ASSERT_EQ(Mine()->AllNew.size(), 12u);
    EXPECT_EQ(Mine()->GetNewTaskById(1)->TaskType, 12);
    EXPECT_EQ(Mine()->GetNewTaskById(1)->Count, 4);
    EXPECT_EQ(Mine()->GetNewTaskById(12)->TaskType, 5);
    EXPECT_EQ(Mine()->GetNewTaskById(13), nullptr);
    for (const auto& task : Mine()->AllNew) {
        EXPECT_NE(task->TaskType, 6) << task->Id;
    }
}

TEST_F(UserGlobalRacingTest, AnimalEntriesOfThreeNumbersSetTheAnimalOthersAreSkipped)
{
    // An entry is member, animal, level. Only the one for u42 is complete: u2's lacks the level,
    // u3's animal is not a number, and "nobody" is no member. The skipped members stay on animal
    // 1, level 1.
    StartRace(R"(, "ra": [["u42", "1", "2"], ["u2", "1"], ["u3", "x", "2"], ["nobody", "1", "2"]])");
    EXPECT_EQ(Mine()->GetUser("u42")->AnimalLevelId, 2);
    EXPECT_EQ(Mine()->GetUser("u2")->AnimalLevelId, 1);
    EXPECT_EQ(Mine()->GetUser("u3")->AnimalId, 1);
    EXPECT_EQ(Mine()->GetUser("u3")->AnimalLevelId, 1);
}

TEST_F(UserGlobalRacingTest, TasksWithoutDataChangeNothingEvenTheirLeagueAndRewards)
{
    StartRace();
    // The start of the race raised events of its own; without clearing them the check for no
    // events would fail.
    Events.clear();
    ApplyTasks(R"({"lid": "3", "buy": 2, "lcalc": 1, "rwrd": {"t": []}})");
    EXPECT_EQ(Mine()->Lid, "1");
    EXPECT_EQ(Mine()->AdditionalSlotCount, 0);
    EXPECT_FALSE(Mine()->IsCounted);
    EXPECT_TRUE(Events.empty());
}

TEST_F(UserGlobalRacingTest, TheLastThresholdDecidesWhetherTheThresholdRewardsAreTaken)
{
    StartRace();
    // Earlier thresholds do not count: two taken ones before an open last one give false, and an
    // open one before a taken last one gives true. An empty list counts as taken, and a missing
    // "end" as not taken.
    const struct {
        const char* Thresholds;
        bool Taken;
    } cases[] = {{"[]", true}, {R"([{"end": 1}, {"end": 1}, {"end": 0}])", false},
        {R"([{"end": 0}, {"end": 1}])", true}, {R"([{"end": 1}, {}])", false}};
    for (const auto& c : cases) {
        // The empty "data" is needed, since a record without it is ignored as a whole, rewards
        // included.
        ApplyTasks(std::string(R"({"data": {}, "rwrd": {"r": {"end": 1, "its": [{"id": 2, "cnt": 5}]}, "t": )")
            + c.Thresholds + "}}");
        EXPECT_EQ(Mine()->ThresholdRewardTaken, c.Taken) << c.Thresholds;
    }
    // From here on the state is that of the last case, whose two thresholds carry no items.
    EXPECT_TRUE(Mine()->ResultRewardTaken);
    ASSERT_EQ(Mine()->ResultReward.size(), 1u);
    EXPECT_EQ(Mine()->ResultReward[0].Count, 5);
    ASSERT_EQ(Mine()->ThresholdsReward.size(), 2u);
    EXPECT_FALSE(Mine()->ThresholdsReward[1].has_value());
    // The player has not joined: nothing is owed.
    EXPECT_TRUE(Mine()->IsThresholdsRewardTaken());
}

TEST_F(UserGlobalRacingTest, MembersGoLowestScoreFirstWithThePlayerLastBeforeJoining)
{
    StartRace();
    // Both members are on level 1 with its 5 % bonus: 50 points give 2.5 more, and the fraction is
    // dropped, so u2 scores 52. "stranger" is no member and must not turn up in the order.
    ApplyTasks(R"({"data": {"u2": [{"num": 1, "tm": 1700000100, "rwrd": 50, "cnt": 1, "prg": 1, "end": 1}],
        "u3": [{"num": 1, "tm": 1700000100, "rwrd": 10, "cnt": 1, "prg": 1, "end": 1}],
        "stranger": [{"num": 1, "end": 1}]}})");
    EXPECT_EQ(Mine()->GetUser("u2")->GetScore(), 52);
    // The player has no points, which would put u42 first, but being outside the race puts u42
    // last. Once "au" names u42 below, the score alone decides.
    EXPECT_EQ(Mine()->GetSortedActiveParticipants(), (std::vector<std::string>{"u3", "u2", "u42"}));

    ApplyRaces(R"({"cmmnt": {"7": {"au": ["u2", "u3", "u42"]}}})");
    EXPECT_EQ(Mine()->GetSortedActiveParticipants(), (std::vector<std::string>{"u42", "u3", "u2"}));
    // A community of someone else never lists the player.
    EXPECT_EQ(Racing().GetRacingByCid("9")->GetSortedActiveParticipants(), std::vector<std::string>{"t1"});
}

// The player's model holds the race, so a member holding it back would keep
// the whole record alive after the game lets it go.
TEST_F(UserGlobalRacingTest, AMemberHoldsAnotherPlayersModelButOnlyLooksAtThePlayersOwn)
{
    StartRace();
    ApplyTasks(R"({"data": {"u2": [{"num": 1, "end": 1}], "u42": [{"num": 1, "end": 1}]}})");
    const struct {
        std::string Uid;
        bool Own;
    } cases[] = {{"u42", true}, {"u2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Uid);
        const auto member = Mine()->GetUser(c.Uid);
        ASSERT_NE(member, nullptr);
        auto model = c.Own ? Game::User : std::make_shared<UserData>(c.Uid);
        // A weak pointer does not change the use count, so the numbers compared below show only
        // what the member holds.
        const std::weak_ptr<UserData> watched = model;
        const long before = model.use_count();
        member->SetUser(model);
        EXPECT_EQ(model.use_count(), c.Own ? before : before + 1);
        // With the test's own reference gone, u2's model lives on only through the member, while
        // the player's is still held by Game::User.
        model.reset();
        EXPECT_EQ(member->User(), watched.lock()) << "the member still shows its model";
        EXPECT_NE(member->User(), nullptr);
    }
}

TEST_F(UserGlobalRacingTest, TheOwnTaskReachingItsCountIsAnnouncedThenEndedOnce)
{
    StartRace(R"(, "au": ["u42", "u2"])");
    // The task starts one step short, at 2 of 3, so the next record completes it.
    ApplyTasks(R"({"data": {"u42": [{"num": 1, "tm": 1700000600, "cnt": 3, "prg": 2, "rwrd": 10}]}})");
    const auto task = Mine()->GetUser("u42")->GetActiveTask();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Extra, 15);

    std::vector<int> statesSeen;
    // The listener notes the state at the moment of the event. The first note must still be the
    // normal state, because the update is announced before the task is ended.
    auto watch = Racing().RacingUpdateEvent.Subscribe([&](const RacingCommunity&) { statesSeen.push_back(task->State()); });
    ApplyTasks(R"({"data": {"u42": [{"num": 1, "prg": 3}]}})");
    // The same finished progress comes twice, as the server may repeat it, and must not end the
    // task a second time.
    ApplyTasks(R"({"data": {"u42": [{"num": 1, "prg": 3}]}})");
    // The listener refers to locals of this test, so it must be gone before they are.
    watch.Dispose();
    EXPECT_EQ(statesSeen.front(), ActiveRacingTask::STATE_NORMAL);
    EXPECT_TRUE(task->IsComplete());
    ASSERT_TRUE(RunUntil([&] { return !SentCommands("cmmnttskend").empty(); }, "the task end"));
    // Gives a second end command the time to appear before the count is checked.
    Settle();
    EXPECT_EQ(SentCommands("cmmnttskend").size(), 1u);
}

TEST_F(UserGlobalRacingTest, TaskLimitsAndTheSpeedUpPriceFollowTheLeague)
{
    StartRace(R"(, "au": ["u42"])");
    // The league allows 2 tasks and the bought one makes 3. One is running, which leaves 2.
    ApplyTasks(R"({"buy": 1, "data": {"u42": [{"num": 1, "tm": 1700000600, "cnt": 3}]}})");
    EXPECT_EQ(Mine()->MaxTasksCountBaseForUser(), 2);
    EXPECT_EQ(Mine()->MaxTasksCount(), 3);
    EXPECT_EQ(Mine()->AvailableTasksCount(), 2);
    // The price follows the time left, 600 s for 5 crystals or 120 s for each. A started part
    // costs a whole crystal, so 1 s costs 1, and no time left costs nothing.
    EXPECT_EQ(Mine()->GetMoney2ForSpeedUp(600), 5);
    EXPECT_EQ(Mine()->GetMoney2ForSpeedUp(1), 1);
    EXPECT_EQ(Mine()->GetMoney2ForSpeedUp(0), 0);

    // League 404 is not in the catalogue, so limits and prices fall to 0 instead of keeping those
    // of league 1.
    ApplyCommunity(R"({"id": "7", "lid": "404"})");
    EXPECT_EQ(Mine()->MaxTasksCount(), 0);
    EXPECT_EQ(Mine()->GetMoney2ForSpeedUp(600), 0);
}

TEST_F(UserGlobalRacingTest, AMemberWhoseAnimalTheCatalogueLacksStillGetsTasksWithoutBonus)
{
    // The entry is well formed, so animal 99 is taken although the catalogue has no such animal.
    // The task is still added and scores its plain 40, where the 5 % of animal 1 would have made
    // it 42.
    StartRace(R"(, "ra": [["u2", "99", "1"]])");
    ApplyTasks(R"({"data": {"u2": [{"num": 1, "tm": 1700000100, "rwrd": 40, "cnt": 1, "prg": 1, "end": 1}]}})");
    const auto u2 = Mine()->GetUser("u2");
    ASSERT_EQ(u2->TasksCount(), 1);
    EXPECT_EQ(u2->Bonus, 0);
    EXPECT_EQ(u2->GetScore(), 40);
}

} // namespace
