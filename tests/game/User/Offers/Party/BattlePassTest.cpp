// The party pass: rows from the record, rebuilt by "stars" and updated in
// place without it; the open rows counted with and without the premium pass;
// the next target, also past the last row and with an idol without steps; and
// the takes: one row, every row at once, and the idol's waiting rewards.

#include "game/User/Offers/Party/PartyFixture.h"

#include "Network/Queries/ServerObjects/Offers/Party/BattlePassData.h"
#include "User/Offers/Party/BattlePass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The constructor gives the pass three rows at 10, 20 and 30 stars with a progress of 20, so the
// first two rows are open in both the free and the premium list. Tests change that state with
// further partial records through Apply, then call the pass and compare the queued commands with
// the items the player holds. A take shows in the row's flag, the items and the queue without any
// server answer.
class BattlePassTest : public test::PartyFixture {
protected:
    BattlePassTest()
    {
        Apply(R"({"stars": [10, 20, 30], "progress": 20,
            "reward": [{"items": [{"id": 1732, "cnt": 5}]}, {"items": [{"id": 1732, "cnt": 5}, {"id": 1733, "cnt": 1}]},
                {"items": [{"id": 1734, "cnt": 1}]}],
            "premium_reward": [{"items": [{"id": 1735, "cnt": 1}]}, {"items": [{"id": 1733, "cnt": 4}]}, {}]})");
    }
    BattlePass& Pass() { return *Party->BattlePass; }
    void Apply(const std::string& text)
    {
        const auto record = Record<BattlePassData>(text);
        Pass().Update(&record);
    }
    static int Held(int item) { return Items().Get(item, 1); }
};

TEST_F(BattlePassTest, OpenRowsCountThePremiumOnesOnlyWithThePremiumPass)
{
    // 20 stars reach the rows at 10 and 20, which makes 2 free rewards. The premium pass adds the
    // same two rows of its own list for 4, and 10 more stars reach the cap of 30.
    EXPECT_EQ(Pass().HasRewardCount(), 2);
    EXPECT_TRUE(Pass().HasReward());
    Party->IsPremiumBuyed = true;
    EXPECT_EQ(Pass().HasRewardCount(), 4);
    EXPECT_EQ(Pass().GetPassCap(), 30);
    EXPECT_FALSE(Pass().IsFullProgress());
    Pass().AddProgress(10);
    EXPECT_TRUE(Pass().IsFullProgress());

    BattlePass empty(Party.get());
    EXPECT_EQ(empty.GetPassCap(), 0) << "no row yet";
    EXPECT_FALSE(empty.HasReward());
}

TEST_F(BattlePassTest, TheNextTargetIsTheNextRowThenTheIdolsSteps)
{
    struct Case {
        int Current;
        int IdolMax; // 0: no idol record
        int Target;
    };
    // An idol record stays once applied, so the cases without one come first. Past the last row
    // the target goes up in idol steps: 47 with steps of 10 runs 40, 50 and stops at 50. A count
    // exactly on a target, 30 or 50, is its own target.
    const Case cases[] = {
        {15, 0, 20},
        {30, 0, 30},
        {47, 10, 50},
        {50, 10, 50},
        {47, -1, 30}, // an idol without steps: the highest row
    };
    for (const Case& c : cases) {
        if (c.IdolMax != 0) {
            // The -1 is written as a "max" of 0, while a plain 0 in the table sends no idol record
            // at all.
            Apply(R"({"totem": {"max": )" + std::to_string(c.IdolMax == -1 ? 0 : c.IdolMax) + "}}");
        }
        EXPECT_EQ(Pass().NextStarCount(c.Current), c.Target) << c.Current << " " << c.IdolMax;
    }
}

TEST_F(BattlePassTest, ATakenListWithoutStarsUpdatesTheRowsInPlace)
{
    // Held so that the same row, and not just equal contents, can be recognised after each update.
    const auto row1 = Pass().Rewards[1];
    // Rows are named by index from 0, so this takes the row at 10 stars. The rewards and progress,
    // absent from this record, must stay as they were.
    Apply(R"({"reward_end": [0]})");
    ASSERT_EQ(Pass().Rewards.size(), 3u);
    EXPECT_TRUE(Pass().Rewards[0]->IsTaken);
    EXPECT_FALSE(Pass().Rewards[1]->IsTaken);
    EXPECT_FALSE(Pass().Rewards[2]->IsTaken);
    EXPECT_EQ(Pass().Rewards[1], row1) << "the same row";
    EXPECT_EQ(Pass().Rewards[1]->Items->size(), 2u) << "its rewards kept";
    EXPECT_EQ(Pass().Rewards[2]->Stars, 30);
    EXPECT_EQ(Pass().Stars.Value(), 20);

    // The new rows come without rewards in the record, so their items are unset and the old taken
    // mark is gone. The premium list is rebuilt to the same two rows.
    Apply(R"({"stars": [5, 15], "progress": 3})");
    ASSERT_EQ(Pass().Rewards.size(), 2u);
    EXPECT_NE(Pass().Rewards[1], row1) << "\"stars\" rebuilds the rows";
    EXPECT_FALSE(Pass().Rewards[0]->IsTaken);
    EXPECT_FALSE(Pass().Rewards[0]->Items.has_value());
    EXPECT_EQ(Pass().PremRewards.size(), 2u);
    EXPECT_EQ(Pass().Stars.Value(), 3);
}

TEST_F(BattlePassTest, OneRowIsTakenByItsOwnKeyAndGivesItsFirstItem)
{
    Party->IsPremiumBuyed = true;
    // Index 1 is the row at 20 stars, whose premium reward is 4 flour. The premium command names
    // it by "ptid" and the free one further down by "tid".
    Pass().TakeBattlePassPremiumReward(1);
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0].value("action", ""), "story_action_battlepass");
    EXPECT_EQ(Queued[0].value("aid", 0), OFFER);
    EXPECT_EQ(Queued[0].value("ptid", -1), 1);
    EXPECT_FALSE(Queued[0].contains("tid"));
    EXPECT_TRUE(Pass().PremRewards[1]->IsTaken);
    EXPECT_EQ(Held(FLOUR), 4);
    EXPECT_EQ(PartyUpdates, 1);

    // The free row holds 5 coupons and 1 flour. Only the coupons are given, so the flour stays at
    // the 4 from the premium row.
    Pass().TakeBattlePassReward(1);
    EXPECT_EQ(Queued.back().value("tid", -1), 1);
    EXPECT_FALSE(Queued.back().contains("ptid"));
    EXPECT_EQ(Held(COUPON), 5) << "only the first item of the row";
    EXPECT_EQ(Held(FLOUR), 4);
    EXPECT_EQ(PartyUpdates, 1) << "a free row raises no party update";

    // 3 is one past the last row and -1 lies before the first; both calls return without queueing
    // a command.
    Pass().TakeBattlePassReward(3);
    Pass().TakeBattlePassPremiumReward(-1);
    EXPECT_EQ(Queued.size(), 2u) << "no row there";
}

TEST_F(BattlePassTest, TakingAllSendsTheOfferAloneAndSumsTheItems)
{
    // The list starts with an item in it to show that it is cleared even when there is nothing to
    // take.
    std::vector<ItemCount> stucked{ItemCount(1, 1)};
    // Both open rows are marked taken and the row at 30 is out of reach, so nothing is left. The
    // empty "reward_end" below lifts the marks again.
    Apply(R"({"reward_end": [0, 1]})");
    EXPECT_FALSE(Pass().TakeAllRewards(stucked));
    EXPECT_TRUE(stucked.empty());
    EXPECT_TRUE(Queued.empty());

    Apply(R"({"reward_end": []})");
    ASSERT_TRUE(Pass().TakeAllRewards(stucked));
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_FALSE(Queued[0].contains("tid"));
    EXPECT_FALSE(Queued[0].contains("ptid"));
    EXPECT_EQ(Queued[0].value("aid", 0), OFFER);
    // Here every item of a row counts, unlike the take of a single row: 5 coupons from the first
    // and 5 coupons with 1 flour from the second add up to 10 and 1.
    EXPECT_EQ(stucked, (std::vector<ItemCount>{ItemCount(COUPON, 10), ItemCount(FLOUR, 1)}));
    EXPECT_EQ(Held(COUPON), 10);
    EXPECT_FALSE(Pass().HasReward());
}

TEST_F(BattlePassTest, IdolRewardsAreTakenOldestFirstOneCommandEach)
{
    Apply(R"({"totem": {"max": 10, "reward": [{"items": [{"id": 1733, "cnt": 2}]}, {"items": [{"id": 1734, "cnt": 3}]}]}})");
    Pass().TakeIdolReward();
    EXPECT_EQ(Held(FLOUR), 2);
    EXPECT_EQ(Held(SUGAR), 0);
    // The second call takes the sugar. The third finds no reward waiting and must queue nothing,
    // which is why only two commands are expected.
    Pass().TakeIdolReward();
    Pass().TakeIdolReward();
    EXPECT_EQ(Held(SUGAR), 3);
    EXPECT_EQ(Actions(), (std::vector<std::string>{"story_action_battlepass_totem", "story_action_battlepass_totem"}));
    EXPECT_TRUE(Pass().Idol->Rewards.empty());
}

} // namespace
