// The daily marathon: today's reward by the lists the server sent, a day the
// lists do not reach, and taking the reward plainly or twice for an advert.

#include "game/User/Marathon/MarathonFixture.h"

#include "Core/Ads/AdOptions.h"
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon.h"
#include "User/Marathon/UserMarathon.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds server records straight to the marathon model, without a whole player record around them.
// Records within one test add up, since a list that a record leaves out stays as it was.
class UserMarathonTest : public test::MarathonFixture {
protected:
    static UserMarathon& Marathon() { return *Game::User->Marathon; }
    static void Apply(const std::string& part)
    {
        auto record = engine::json::FromText<ServerMarathon>(part);
        ASSERT_TRUE(record.has_value()) << part;
        Marathon().Update(&*record);
    }
};

TEST_F(UserMarathonTest, TodaysRewardByTheListsTheServerSent)
{
    struct Case {
        const char* Record;
        bool HaveToday;
        bool DayOneReceived;
    };
    // The order matters: the second and third records bring no reward lists and live on those of
    // the first. Days count from 1 and the lists from 0, so day 2 is judged by the second flag and
    // day 1 by the first.
    const Case cases[] = {
        {R"({"day": 2, "rwrd": [[{"id": 1, "cnt": 10}], [{"id": 1, "cnt": 20}]], "end": [true, false]})", true, true},
        {R"({"day": 2, "end": [true, true]})", false, true},
        {R"({"day": 1, "end": [false, true]})", true, false},
    };
    for (const Case& c : cases) {
        Apply(c.Record);
        EXPECT_EQ(Marathon().HaveTodayReward(), c.HaveToday) << c.Record;
        EXPECT_EQ(Marathon().WasRewardReceived(1), c.DayOneReceived) << c.Record;
    }
    // The last record set the day back to 1, so this is the first list of the first record, 10
    // coins.
    EXPECT_EQ(*Marathon().CurrentRewardItems(), (std::vector<ItemCount>{ItemCount(COINS, 10)}));
    EXPECT_TRUE(UserMarathon::IsSuper(UserMarathon::MAX_DAYS));
}

TEST_F(UserMarathonTest, WithoutTheTakenListNothingIsToTakeAndEveryDayCountsAsTaken)
{
    // There is a reward for day 1, but without the flags it is not offered; an absent list reads
    // as taken.
    Apply(R"({"day": 1, "rwrd": [[{"id": 1, "cnt": 10}]]})");
    EXPECT_FALSE(Marathon().HaveTodayReward());
    for (int day = 1; day <= UserMarathon::MAX_DAYS; ++day) {
        EXPECT_TRUE(Marathon().WasRewardReceived(day)) << day;
    }
}

TEST_F(UserMarathonTest, ADayBeyondTheListsHasNoRewardAndIsNotRead)
{
    // Day 3 would be the third entry of lists that have one.
    Apply(R"({"day": 3, "rwrd": [[{"id": 1, "cnt": 10}]], "end": [false]})");
    EXPECT_EQ(Marathon().CurrentRewardItems(), nullptr);
    EXPECT_FALSE(Marathon().HaveTodayReward());
    // Day 0 falls before the first entry, so it needs its own guard: it has no reward and counts
    // as taken.
    Apply(R"({"day": 0})");
    EXPECT_EQ(Marathon().CurrentRewardItems(), nullptr);
    EXPECT_TRUE(Marathon().WasRewardReceived(0));
    // Taking the reward is still allowed to be called here and must finish without giving
    // anything.
    Marathon().GetReward(nullptr).Done();
    EXPECT_EQ(Game::User->Items->Get(COINS, 1), 0) << "nothing given";
}

TEST_F(UserMarathonTest, AWatchedAdvertGivesTheRewardTwiceAndTravelsWithTheCommand)
{
    Apply(R"({"day": 1, "rwrd": [[{"id": 1, "cnt": 10}]], "end": [false]})");
    // A null advert means the plain reward, 10 coins, and a command without advert fields.
    Marathon().GetReward(nullptr).Done();
    EXPECT_EQ(Game::User->Items->Get(COINS, 1), 10);
    AdOptions advert;
    advert.Adp_id = 18;
    advert.Stm = 1700000000;
    Marathon().GetReward(&advert).Done();
    // 10 from the plain reward and 20 from the doubled one. The second taking goes through because
    // the first does not mark the day as taken on this side.
    EXPECT_EQ(Game::User->Items->Get(COINS, 1), 30);
    ASSERT_EQ(Queued.size(), 2U);
    EXPECT_EQ(Queued[0]["action"], "marathon");
    EXPECT_FALSE(Queued[0].contains("adp_id"));
    EXPECT_EQ(Queued[1]["adp_id"], 18);
    EXPECT_EQ(Queued[1]["stm"], 1700000000);
    EXPECT_TRUE(Marathon().HaveTodayReward()) << "the taken flags are the server's";
}

} // namespace
