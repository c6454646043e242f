// The current player's reward track: steps from the free and premium parts in
// id order, which steps are due with and without the premium pass, the
// searches the windows use, and when taking a step shows the items window.

#include "game/User/MiniGames/MiniGameRoomFixture.h"

#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGamePlayer.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/MiniGames/MiniGameThresholds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds player sections to a room's reward track and checks the steps built from them, which are
// due at a given score, and what the searches return. Apply updates the track in place, so a later
// section in a test builds on the earlier ones, while SetScore moves the score the steps are
// measured against. The base fixture supplies the clock, the event the room belongs to and the log
// in which the premium events are counted.
class MiniGameThresholdsTest : public test::MiniGameRoomFixture {
protected:
    MiniGameThresholdsTest()
    {
        // Item 4 has to be here because the room uses it as its score item. Item 7 is the one with
        // "dont_drop", which the items window test relies on.
        Load({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1"},
            "4": {"id": 4, "#id": "Egg"},
            "7": {"id": 7, "#id": "Fuel", "dont_drop": 0}}})"}});
    }

    // Partial JSON is enough: a key left out keeps what the track had, so a test can send "prm"
    // alone and still use its steps.
    void Apply(const std::string& playerJson)
    {
        const auto player = engine::json::FromText<ServerMiniGamePlayer>(playerJson).value();
        Track().Update(&player);
    }

    void SetScore(int score) { Room.SetScore(score); }
    MiniGameThresholds& Track() { return *Room.Thresholds; }
    // A missing step becomes 0, so the pair {0, 1} means no lower neighbour and step 1 above. Test
    // steps therefore need ids from 1 up.
    std::vector<int> Ids(const std::vector<MiniGameThresholds::ThresholdPtr>& steps) const
    {
        std::vector<int> ids;
        for (const auto& step : steps) {
            ids.push_back(step != nullptr ? step->Id : 0);
        }
        return ids;
    }

    // Holds a raw pointer to State. The base fixture is built first and destroyed last, so the
    // event is there for the room's whole life.
    test::EggRoom Room{"r1", State.get()};
};

TEST_F(MiniGameThresholdsTest, StepsAreOrderedByIdAndAPremiumOnlyStepCountsAsReached)
{
    // Step 3 stands before 1 in the text and 2 is in the premium part alone, so the order 1, 2, 3
    // must come from merging the two parts by id.
    Apply(R"({"thr": {"3": {"cnt": 30, "its": [{"id": 1, "cnt": 5}]}, "1": {"cnt": 10, "its": [{"id": 1, "cnt": 1}]}},
              "prm_thr": {"2": {"cnt": 99, "its": [{"id": 4, "cnt": 1}]}}})");

    EXPECT_EQ(Ids(Track().All), (std::vector<int>{1, 2, 3}));
    // The 99 in the premium part does not hold the step back: with a need of 0, a score of 0 is
    // enough.
    const auto premiumOnly = Track().GetById(2);
    EXPECT_EQ(premiumOnly->NeedScore, 0) << "the needed score comes from the free part only";
    EXPECT_TRUE(premiumOnly->CanOpenByCurrentCount());
    EXPECT_FALSE(premiumOnly->HaveFreeReward());
    EXPECT_TRUE(premiumOnly->HavePremiumReward());
}

TEST_F(MiniGameThresholdsTest, ATakenFreeRewardLeavesThePremiumOneDueOnlyWithThePass)
{
    Apply(R"({"thr": {"1": {"cnt": 10, "its": [{"id": 1, "cnt": 1}], "end": 1}},
              "prm_thr": {"1": {"its": [{"id": 4, "cnt": 1}]}}})");
    SetScore(10);
    const auto step = Track().GetById(1);

    EXPECT_TRUE(step->CanOpenByCurrentCount()) << "a score equal to the need opens";
    // The flag says whether the pass matters: true leaves out a premium reward the player has no
    // pass for, so nothing is due, while false counts it with or without the pass.
    EXPECT_FALSE(step->NeedToOpen(true));
    EXPECT_TRUE(step->NeedToOpen(false));
    EXPECT_TRUE(Track().HaveScoreToOpenPremiumReward());
    EXPECT_TRUE(Track().IsNoFreeThresholdsGet());

    // The step was fetched before this update and is not fetched again, so the pass has to show
    // through the pointer already held.
    Apply(R"({"prm": 1})");
    EXPECT_TRUE(step->NeedToOpen(true));
    EXPECT_TRUE(step->NeedToPremiumOpen());
    EXPECT_FALSE(step->NeedToFreeOpen());
    EXPECT_TRUE(step->CanComplete()) << "the ten eggs are held";

    SetScore(9);
    EXPECT_FALSE(step->NeedToOpen(false));
    EXPECT_TRUE(Track().GetNeedOpenThresholds(false).empty());
}

TEST_F(MiniGameThresholdsTest, EveryPremiumFlagRaisesTheEventChangedOrNot)
{
    Apply(R"({"prm": 1})");
    Apply(R"({"prm": 1})");
    // Carries no "prm" and raises nothing, so four sections give three events. The last one raises
    // the event although it takes the pass away.
    Apply(R"({"thr": {}})");
    Apply(R"({"prm": 0})");

    EXPECT_EQ(Events, (std::vector<std::string>{"premium", "premium", "premium"}));
    EXPECT_FALSE(Track().IsPremiumBought);
}

TEST_F(MiniGameThresholdsTest, TheNearestStepsAroundACount)
{
    Apply(R"({"thr": {"1": {"cnt": 10}, "2": {"cnt": 20}, "3": {"cnt": 30}}})");
    struct Case {
        int Count;
        std::vector<int> Near;
    };
    // A step whose need equals the count is still the upper neighbour: 10 gives {none, 1} and 11
    // gives {1, 2}. Past the last need, at 31, the upper one is missing.
    const Case cases[] = {
        {0, {0, 1}},
        {10, {0, 1}},
        {11, {1, 2}},
        {30, {2, 3}},
        {31, {3, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(Track().GetThresholdsNear(c.Count)), c.Near) << "count " << c.Count;
    }
    // The range leaves out its start and takes in its end, so step 1 at 10 is out and step 3 at 30
    // is in. Ranges that follow one another thus do not return a step twice.
    EXPECT_EQ(Ids(Track().GetThresholdsFromCountToCount(10, 30)), (std::vector<int>{2, 3}));
    EXPECT_TRUE(Track().GetThresholdsFromCountToCount(30, 100).empty());
}

TEST_F(MiniGameThresholdsTest, TakingAStepShowsTheItemsWindowUnlessItBringsNothingOrOneFlyingItem)
{
    // Step 3 has an "eid" but no items, and that alone opens no window. Steps 1 and 4 both bring a
    // single item and differ in which one it is.
    Apply(R"({"thr": {
        "1": {"its": [{"id": 1, "cnt": 5}]},
        "2": {"its": [{"id": 1, "cnt": 5}, {"id": 4, "cnt": 1}]},
        "3": {"its": [], "eid": 12},
        "4": {"its": [{"id": 7, "cnt": 1}]}}})");
    struct Case {
        int Id;
        bool Window;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{3, false}, Case{4, true}}) {
        EXPECT_EQ(Track().GetById(c.Id)->needYouGotItemsWindowOnOpen(false), c.Window) << "step " << c.Id;
    }
    // True asks about the premium part, so the two free items that opened the window above do not
    // count here.
    EXPECT_FALSE(Track().GetById(2)->needYouGotItemsWindowOnOpen(true)) << "no premium items";
}

} // namespace
