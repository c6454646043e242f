// The treasury pass: thresholds made by the record that names them, progress
// between the previous threshold's count and its own, the viewed count, and a
// reward that first takes the untaken rewards it depends on.

#include "game/User/Estate2/Estate2Fixture.h"

#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Battlepass.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "User/Estate2/EstateBattlePassThreshold.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/UserSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Drives the pass with JSON records and held item counts, then reads the state of its thresholds.
// Records set the counts, rewards and counted item, while progress follows from how many of that
// item the player holds, so a test can move it without a new record. Taking a reward is checked
// both through the OnRewardTake event and through the commands queued by the base fixture.
// Threshold ids are also their positions in the list, and the helpers rely on that.
class UserEstate2BattlepassTest : public test::Estate2Fixture {
protected:
    using State = EstateBattlePassThresholdState;

    static constexpr int CUP = 4;
    static constexpr int WHEAT = 5;

    // Object 701 stands on object 700.
    UserEstate2BattlepassTest()
        : Estate2Fixture(R"({"items": {"1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                             "4": {"id": 4, "#id": "estate_cup"}, "5": {"id": 5, "#id": "Wheat"}}})",
              R"({"decor": {"700": {"id": 700}, "701": {"id": 701, "parent_entity": 700}, "702": {"id": 702}}})")
    {
    }

    static UserEstate2Battlepass& Pass() { return *Estate().UserEstate2Battlepass; }
    // at() throws for an id that has no threshold, so a wrong id fails the test instead of reading
    // past the end.
    static EstateBattlePassThreshold& At(int id) { return *Pass().Thresholds.at(static_cast<std::size_t>(id)); }
    static void Cups(int count) { Hold({{CUP, count}}); }

    // A "battlepass" record as the server sends it.
    static void ApplyPass(const std::string& record)
    {
        auto pass = engine::json::FromText<ServerEstate2Battlepass>(record);
        ASSERT_TRUE(pass.has_value()) << record;
        Pass().Update(&*pass);
    }
};

TEST_F(UserEstate2BattlepassTest, ThresholdsOf10And20And30ShowTheProgressTowardsTheNext)
{
    // A threshold beyond the current one shows no count.
    constexpr int ANY = -1000;
    // The record names no "th_it", and the pass then counts estate cups.
    ApplyPass(R"({"thrs": [{"cnt": 10}, {"cnt": 20}, {"cnt": 30}]})");
    ASSERT_EQ(Pass().ThresholdItem, Game::Static->Items->EstateCup());
    struct Case {
        int Cups;
        // -1 stands for no current threshold, which is the case once the last count is reached.
        int Current;
        float Progress[3];
        int ProgressCount[3];
        State States[3];
    };
    // With 15 cups, threshold 0 is full at 10 of 10, and threshold 1 has 15 - 10 = 5 of its 20 -
    // 10 = 10, so 0.5. With exactly 20, threshold 1 is already reached and threshold 2 starts from
    // 0.
    const std::vector<Case> cases = {
        {0, 0, {0, 0, 0}, {0, 0, 0}, {State::Locked, State::Locked, State::Locked}},
        {15, 1, {1, 0.5f, 0}, {10, 5, ANY}, {State::TakeReward, State::Locked, State::Locked}},
        {20, 2, {1, 1, 0}, {10, 10, 0}, {State::TakeReward, State::TakeReward, State::Locked}},
        {40, -1, {1, 1, 1}, {10, 10, 10}, {State::TakeReward, State::TakeReward, State::TakeReward}},
    };
    for (const Case& c : cases) {
        Cups(c.Cups);
        const EstateBattlePassThreshold* current = Pass().CurrentThreshold();
        EXPECT_EQ(current != nullptr ? current->Id : -1, c.Current) << c.Cups << " cups";
        for (int id = 0; id < 3; ++id) {
            EXPECT_FLOAT_EQ(At(id).Progress(), c.Progress[id]) << c.Cups << " cups, threshold " << id;
            if (c.ProgressCount[id] != ANY) {
                EXPECT_EQ(At(id).ProgressCount(), c.ProgressCount[id]) << c.Cups << " cups, threshold " << id;
            }
            EXPECT_EQ(At(id).State(), c.States[id]) << c.Cups << " cups, threshold " << id;
            // The span from the previous count to its own (10 - 0, 20 - 10, 30 - 20) does not
            // depend on the cups held.
            EXPECT_EQ(At(id).NeedProgressCount(), 10);
        }
        EXPECT_EQ(Pass().IsBattlePassOver(), c.Cups >= 30) << c.Cups << " cups";
    }
    // Between the first two counts the current threshold is 1, so the next is 2, and threshold 0
    // is the only one with a reward to take.
    Cups(15);
    EXPECT_EQ(Pass().NextThreshold(), &At(2));
    EXPECT_EQ(Pass().LastRewardThreshold(), &At(0));
    EXPECT_EQ(Pass().RewardThreshold(), &At(0));
    EXPECT_EQ(Pass().LastThreshold(), &At(2));
    Cups(40);
    EXPECT_EQ(Pass().NextThreshold(), nullptr);
}

TEST_F(UserEstate2BattlepassTest, AThresholdNoHigherThanThePreviousOneIsReachedOrNotNeverHalfWay)
{
    // Threshold 2 repeats the count of threshold 1, so its span is 10 - 10 = 0. A plain division
    // would give 0 / 0 at 10 cups, which is why NaN is checked for.
    ApplyPass(R"({"thrs": [{"cnt": 0}, {"cnt": 10}, {"cnt": 10}, {"cnt": 20}]})");
    struct Case {
        int Cups;
        float Progress;
        State Expected;
    };
    for (const Case& c : {Case{0, 0, State::Locked}, Case{5, 0, State::Locked}, Case{10, 1, State::TakeReward},
             Case{15, 1, State::TakeReward}}) {
        Cups(c.Cups);
        EXPECT_FALSE(std::isnan(At(2).Progress())) << c.Cups << " cups";
        EXPECT_FLOAT_EQ(At(2).Progress(), c.Progress) << c.Cups << " cups";
        EXPECT_EQ(At(2).State(), c.Expected) << c.Cups << " cups";
    }
    // A plain "held >= count" test would call a count of 0 reached with 0 cups, so this edge has
    // its own expectation.
    Cups(0);
    EXPECT_FLOAT_EQ(At(0).Progress(), 0) << "no cups: nothing is reached, not even a count of 0";

    // A threshold listed below the one before it is reached once its own count is passed.
    ApplyPass(R"({"thrs": [{"cnt": 0}, {"cnt": 20}, {"cnt": 10}, {"cnt": 30}]})");
    // Threshold 2 now has a span of 10 - 20 = -10. At 15 cups it is reached by its own count of
    // 10, although threshold 1 still needs 20.
    for (const Case& c : {Case{5, 0, State::Locked}, Case{15, 1, State::TakeReward}}) {
        Cups(c.Cups);
        EXPECT_FLOAT_EQ(At(2).Progress(), c.Progress) << c.Cups << " cups";
        EXPECT_EQ(At(2).State(), c.Expected) << c.Cups << " cups";
    }
}

TEST_F(UserEstate2BattlepassTest, RewardedIdsMakeTheirThresholdsAndAreNeverCleared)
{
    // Only id 2 is named and no counts are sent, yet thresholds 0 and 1 are made too, so that
    // position and id stay equal.
    ApplyPass(R"({"rwrds": [2]})");
    ASSERT_EQ(Pass().Thresholds.size(), 3U);
    EXPECT_FALSE(At(0).Rewarded);
    EXPECT_FALSE(At(1).Rewarded);
    EXPECT_TRUE(At(2).Rewarded);
    EXPECT_EQ(At(2).Id, 2);
    EXPECT_TRUE(Pass().HasAnyRewardedThreshold());

    ApplyPass(R"({"rwrds": [], "thrs": [{"cnt": 10, "icon": "cup", "go_to_farm": true}, {"cnt": 20}, {"cnt": 30}],
        "th_it": 5})");
    EXPECT_TRUE(At(2).Rewarded) << "an id missing from the record";
    EXPECT_EQ(At(0).RewardIcon, "cup");
    EXPECT_TRUE(At(0).GoToFarm);
    EXPECT_EQ(Pass().ThresholdItem, Game::Static->Items->Get(WHEAT));
    // Id 99 is not in the catalogue, so the wheat set by the record before stays as the counted
    // item.
    ApplyPass(R"({"th_it": 99})");
    EXPECT_EQ(Pass().ThresholdItem, Game::Static->Items->Get(WHEAT)) << "an unknown item is no item";
}

TEST_F(UserEstate2BattlepassTest, ARewardFirstTakesTheEarlierUntakenRewardOfItsParentObject)
{
    // Threshold 2 gives object 701, whose parent 700 comes from threshold 0. Threshold 1 lies
    // between them but gives only coins, so it is no part of the chain.
    ApplyPass(R"({"thrs": [{"cnt": 10, "entities": [{"ent_id": 700, "cnt": 1}]}, {"cnt": 20, "items": [{"id": 1, "cnt": 5}]},
        {"cnt": 30, "entities": [{"ent_id": 701, "cnt": 1}]}, {"cnt": 40, "entities": [{"ent_id": 702, "cnt": 1}]}]})");
    Cups(30);
    std::vector<int> taken;
    const engine::Disposable watch = Pass().OnRewardTake.Subscribe([&taken](EstateBattlePassThreshold& threshold) {
        taken.push_back(threshold.Id);
    });

    At(2).GetReward();
    // The parent's reward goes first in the event and in the queue, so the server hears of object
    // 700 before the object standing on it.
    EXPECT_EQ(taken, (std::vector<int>{0, 2}));
    ASSERT_EQ(Queued.size(), 2U);
    EXPECT_EQ(Queued[0]["action"], "estate2_battlepass");
    EXPECT_EQ(Queued[0]["tid"], 0);
    EXPECT_EQ(Queued[1]["tid"], 2);
    // The state changes at once, without waiting for an answer, while the items are not added
    // locally.
    EXPECT_EQ(At(2).State(), State::Completed);
    EXPECT_FALSE(At(1).Rewarded) << "no object, no requirement";
    EXPECT_EQ(Held(1), 0) << "the rewards come with the answer";

    Queued.clear();
    At(3).GetReward();
    EXPECT_EQ(Queued.size(), 1U) << "an object without a parent requires nothing";
}

TEST_F(UserEstate2BattlepassTest, TheViewedCountIsTakenAtTheFirstReadAndMovesOnlyWhenViewed)
{
    ApplyPass(R"({"thrs": [{"cnt": 10}, {"cnt": 20}]})");
    Cups(5);
    // Fixes the viewed count while 5 cups are held. Taken after the rise to 15, it would match the
    // present count and nothing would look changed.
    Pass().InitLastViewedCount();
    Cups(15);
    EXPECT_EQ(Pass().LastViewedCount(), 5);
    EXPECT_EQ(Pass().WasCurrentThreshold(), &At(0));
    // Worked out from the viewed count, not the held one: 5 of 10 is 0.5, although the threshold
    // is full by now.
    EXPECT_FLOAT_EQ(At(0).LastViewedProgress(), 0.5f);
    EXPECT_EQ(At(0).LastViewedState(), State::Locked);
    EXPECT_TRUE(At(0).WasStateChanged());
    // Threshold 1 went from 0 at 5 cups to (15 - 10) / 10 = 0.5 at 15, and was locked at both, so
    // only its progress changed.
    EXPECT_TRUE(At(1).WasProgressChanged());
    EXPECT_FALSE(At(1).WasStateChanged()) << "still short of its count";

    // Threshold 0 went from Locked to TakeReward, which counted as a change above. Once its reward
    // is taken, it is no longer reported.
    At(0).Rewarded = true;
    EXPECT_FALSE(At(0).WasStateChanged()) << "rewarded";
    Pass().SetViewed();
    EXPECT_EQ(Pass().LastViewedCount(), 15);
    EXPECT_FALSE(At(1).WasProgressChanged());
}

TEST_F(UserEstate2BattlepassTest, TheTreasuryPointerIsStoredWhenShownAndTheBookPointerOnlyWhenTapped)
{
    EXPECT_FALSE(Pass().WasTreasureTutor());
    Pass().CheckTreasury();
    EXPECT_FALSE(Pass().WasTreasureTutor()) << "not asked for";

    // The flag is a one-time request: the check consumes it and stores the tutorial mark in the
    // user settings in the same call.
    Pass().NeedShowTreasury = true;
    Pass().CheckTreasury();
    EXPECT_FALSE(Pass().NeedShowTreasury);
    EXPECT_TRUE(Pass().WasTreasureTutor());
    EXPECT_EQ(Game::User->Settings->Get<bool>(UserEstate2Battlepass::TREASURE_TUTOR), true);

    Pass().NeedShowBook = true;
    Pass().CheckBook();
    EXPECT_FALSE(Pass().NeedShowBook);
    EXPECT_FALSE(Pass().WasBookTutor()) << "the hand waits for a tap";
    // Storing the book mark is a separate step, so CheckBook alone clears the request but leaves
    // the tutorial unfinished.
    Pass().SaveBookTutor();
    EXPECT_TRUE(Pass().WasBookTutor());
}

} // namespace
