// After a race: the rewards tab's rows follow the league's thresholds, the
// player marks one item per row and takes the reached rows or mixes the
// offers; the result window tells a winner from the rest; the leagues tab
// tells whether the community moved.

#include "game/UI/Screens/Racing/RacingWindowFixture.h"

#include "Game.h"
#include "Static/Items/ItemCount.h"
#include "Static/Racing/RacingData.h"
#include "Static/Racing/RacingLeague.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Racing/RacingLeaguesContentView.h"
#include "UI/Screens/Racing/RacingResultRewardWindow.h"
#include "UI/Screens/Racing/RacingRewardContent.h"
#include "UI/Screens/Racing/RacingRewardItemClip.h"
#include "UI/Screens/Racing/RacingRewardItemEmptyLeague.h"
#include "UI/Screens/Racing/RacingThresholdRewardItemClip.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "User/Communities/UserCommunity.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The community of three members raced in league 1 (markers 100, 200, 300);
// league 5 would have offered five.
class RacingRewardsTest : public test::RacingWindowFixture {
protected:
    // Low enough for the player to afford; the mix test raises the league's price to 500 later to
    // have a mix refused.
    static constexpr int MIX_PRICE = 4;

    // The reference league's record must be in the map before SetThresholds, which looks it up by
    // id. Its five markers against league 1's three are what makes rows 4 and 5 appear as locked.
    RacingRewardsTest()
    {
        SetThresholds(1, {100, 200, 300});
        auto reference = std::make_shared<RacingLeague>();
        reference->Id = RacingRewardContent::REFERENCE_LEAGUE;
        (*Game::Static->RacingData->All)[RacingRewardContent::REFERENCE_LEAGUE] = reference;
        SetThresholds(RacingRewardContent::REFERENCE_LEAGUE, {100, 200, 300, 400, 500});
        Game::Static->RacingData->Get(1)->MixForcePrice = MIX_PRICE;
    }

    // The same set fills all the slots, so the size of the community makes no difference to the
    // markers it gets. The index counts from 1, and OnDeserialized runs last, on the finished
    // list.
    static void SetThresholds(int league, const std::vector<int>& counts)
    {
        RacingThresholds set;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            set.All.push_back({counts[i], static_cast<int>(i) + 1, league});
        }
        const auto record = Game::Static->RacingData->Get(league);
        ASSERT_NE(record, nullptr);
        record->Thresholds.assign(RacingLeague::MAX_THRESHOLD_SETS, set);
        record->OnDeserialized();
    }

    // A counted race of `score` whose markers' offers wait: rows 1 and 3 offer three items, row 2 two.
    static void FinishRace(int score)
    {
        // Comes first because the lines below change the race that Mine() returns.
        StartRace();
        Mine()->EndTime = NOW - 10;
        Mine()->ActiveParticipants.push_back("u42");
        Mine()->IsCounted = true;
        // With the result reward already taken, the markers' offers are what is left to collect.
        Mine()->ResultRewardTaken = true;
        Mine()->score = score;
        // The amounts differ from row to row, so a text such as "90" points to one slot only, the
        // second of row 2.
        Mine()->ThresholdsReward = {std::vector<ItemCount>{ItemCount(20, 1), ItemCount(1, 50), ItemCount(30, 1)},
            std::vector<ItemCount>{ItemCount(20, 2), ItemCount(1, 90)},
            std::vector<ItemCount>{ItemCount(20, 3), ItemCount(1, 150), ItemCount(30, 2)}};
    }

    // The race is finished before the window opens, which is what makes it open on the rewards
    // tab. A test that calls this again must first close the screens and clear the race.
    RacingRewardContent& RewardsTab(int score)
    {
        FinishRace(score);
        window = Open(true);
        EXPECT_NE(window, nullptr);
        EXPECT_EQ(window->CurrentBookmark, RacingWindow::BOOKMARK_REWARD);
        EXPECT_TRUE(Shown(window->rewardsContent));
        return *window->rewardContent;
    }

    // Rows count from 1, like the numbers in the request. Only the league's own rows carry this
    // clip; a locked row holds a different component and has to be fetched directly.
    static RacingThresholdRewardItemClip& Row(RacingRewardContent& tab, std::size_t row)
    {
        auto* clip = tab.all.at(row - 1)->GetComponent<RacingThresholdRewardItemClip>();
        EXPECT_NE(clip, nullptr);
        return *clip;
    }
    // Slots count from 1 too, so a tap on {2, 2} appears as 2 in the second field of the
    // selection.
    static RacingRewardItemClip& Slot(RacingRewardContent& tab, std::size_t row, std::size_t slot)
    {
        return *Row(tab, row).items.at(slot - 1);
    }

    RacingWindow* window = nullptr;
};

TEST_F(RacingRewardsTest, RowsFollowTheLeaguesMarkersWithLockedRowsUpToTheReferenceLeague)
{
    RacingRewardContent& tab = RewardsTab(350);
    ASSERT_EQ(tab.all.size(), 5U);
    // The selection has a field for each of the three offered rows, split by two bars; the locked
    // rows have none.
    EXPECT_EQ(tab.Skip, "||") << "three empty fields";
    for (std::size_t row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(TextOf(Row(tab, row).value_count), std::to_string(100 * row));
        EXPECT_EQ(Row(tab, row).Threshold.Index, static_cast<int>(row));
    }
    for (std::size_t row = 4; row <= 5; ++row) {
        auto* locked = tab.all[row - 1]->GetComponent<RacingRewardItemEmptyLeague>();
        ASSERT_NE(locked, nullptr);
        EXPECT_EQ(TextOf(locked->text), Utils::Localize("racing_reward_league_locked"));
    }
    // Row 2 offers two items in three slots: the second is filled and the third shows its empty
    // side.
    EXPECT_TRUE(Shown(Slot(tab, 2, 2).full));
    EXPECT_EQ(TextOf(Slot(tab, 2, 2).count), "90");
    EXPECT_FALSE(Shown(Slot(tab, 2, 3).full)) << "row 2 offers only two items";
    EXPECT_TRUE(Shown(Slot(tab, 2, 3).empty));
    EXPECT_TRUE(Shown(tab.btnGet));
    EXPECT_TRUE(Shown(tab.btnMix));
    EXPECT_EQ(TextOf(tab.count), "350");

    Mine()->SetThresholdsRewardTaken();
    // Taking the rewards changes only the race's record; the tab follows when it is refreshed.
    tab.Refresh();
    EXPECT_FALSE(Shown(tab.btnGet)) << "nothing left to take";
    EXPECT_FALSE(Shown(tab.btnMix));
}

TEST_F(RacingRewardsTest, TheMarksMakeTheRequestOfTheReachedRows)
{
    // Selection is the tab's own state, with a field per offered row that stays empty without a
    // mark. Request is what is sent: one field per reached row, with 1 for an unmarked one. At 250
    // only the markers at 100 and 200 are reached, so "3||2" becomes "3|1" and the mark on row 3
    // is left out. No value means no command at all.
    struct Case {
        const char* Name;
        int Score;
        std::vector<std::pair<std::size_t, std::size_t>> Taps;
        std::string Selection;
        std::optional<std::string> Request;
    };
    const std::vector<Case> cases = {
        {"no mark", 350, {}, "||", "1|1|1"},
        {"row 2's second item", 350, {{2, 2}}, "|2|", "1|2|1"},
        {"a second tap unmarks", 350, {{2, 2}, {2, 2}}, "||", "1|1|1"},
        {"another item of the row", 350, {{1, 2}, {1, 3}}, "3||", "3|1|1"},
        {"a mark beyond the reached rows", 250, {{3, 2}, {1, 3}}, "3||2", "3|1"},
        {"nothing reached", 50, {{1, 2}}, "2||", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RacingRewardContent& tab = RewardsTab(c.Score);
        for (const auto& [row, slot] : c.Taps) {
            Tap(Slot(tab, row, slot).button.Get());
        }
        EXPECT_EQ(tab.Skip, c.Selection);
        // One side is a std::string so that the text is compared and not two pointers.
        if (c.Name == std::string("another item of the row")) {
            EXPECT_FALSE(Slot(tab, 1, 2).IsChoosen()) << "one item a row";
            EXPECT_TRUE(Slot(tab, 1, 3).IsChoosen());
        }
        // Sent commands pile up over the cases, so each case compares against the count from just
        // before its own click.
        const std::size_t before = SentCommands("cmmntrwrdthr").size();
        tab.OnGetClick();
        Settle();
        const auto sent = SentCommands("cmmntrwrdthr");
        if (c.Request) {
            ASSERT_EQ(sent.size(), before + 1) << Seen();
            EXPECT_EQ(sent.back()["its"], *c.Request);
        } else {
            EXPECT_EQ(sent.size(), before) << "no threshold reached: nothing is sent";
        }
        // The window and the race both outlive a case; without this the next one would start from
        // the old race and its open tab.
        Windows->CloseAllScreens();
        Frames(30);
        Racing().ClearOldData();
    }
}

TEST_F(RacingRewardsTest, AMixSendsTheMarksThenStartsTheSelectionAfresh)
{
    RacingRewardContent& tab = RewardsTab(350);
    Tap(Slot(tab, 2, 2).button.Get());
    tab.OnMixClick();
    Settle();
    const auto sent = SentCommands("cmmntgenrwrd2");
    ASSERT_EQ(sent.size(), 1U) << Seen();
    // Unlike the request for taking rewards, a mix sends the selection as it stands, with unmarked
    // rows left empty.
    EXPECT_EQ(sent[0]["skip"], "|2|");
    EXPECT_EQ(tab.Skip, "||");

    Game::Static->RacingData->Get(1)->MixForcePrice = 500;
    tab.OnMixClick();
    Settle();
    // Still the one command from the first mix.
    EXPECT_EQ(SentCommands("cmmntgenrwrd2").size(), 1U) << "too few crystals: nothing is sent";
}

TEST_F(RacingRewardsTest, TheResultWindowTellsAWinnerFromTheRest)
{
    // Ahead is the number of extra communities with 1000 points. A score of 40 is also behind
    // community 9's 70, so one extra gives place 3, the last that wins, and two give place 4.
    struct Case {
        const char* Name;
        int Score;
        int Ahead;
        bool Winner;
    };
    // Community 9 has 70.
    const std::vector<Case> cases = {
        {"first", 100, 0, true},
        {"third", 40, 1, true},
        {"fourth", 40, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartRace();
        Mine()->score = c.Score;
        // The rivals join the race before the window opens, since the place is worked out from the
        // race's list.
        for (int i = 0; i < c.Ahead; ++i) {
            auto ahead = std::make_shared<RacingCommunity>("ahead" + std::to_string(i));
            ahead->score = 1000;
            Racing().All.push_back(ahead);
        }
        bool closed = false;
        // The callback runs when the window is done, after the tap and the frames below; the flag
        // it captures by reference is still in scope then.
        RacingResultRewardWindow::Of(Windows).Then([&closed] { closed = true; });
        Frame();
        auto* result = Windows->GetOpenWindow<RacingResultRewardWindow>();
        ASSERT_NE(result, nullptr);
        const int place = Mine()->GetPlace();
        EXPECT_EQ(TextOf(result->place), Utils::Localize("pvp_place", {std::to_string(place)}));
        EXPECT_EQ(Shown(result->descWinner), c.Winner);
        EXPECT_EQ(Shown(result->descLooser), !c.Winner);
        EXPECT_EQ(result->btn->Text(), c.Winner ? Utils::Localize("take_it") : std::string("OK"));
        Tap(result->btn.Get());
        Frames(30);
        EXPECT_TRUE(closed);
        // Drops the added rivals as well, which would otherwise push the next case's place down.
        Racing().ClearOldData();
    }

    // No place known counts as no prize.
    Racing().ClearOldData();
    // No race is left, so the place is shown as 0. It must not pass for a prize although it is
    // smaller than 3.
    RacingResultRewardWindow::Of(Windows);
    Frame();
    auto* unknown = Windows->GetOpenWindow<RacingResultRewardWindow>();
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(TextOf(unknown->place), Utils::Localize("pvp_place", {"0"}));
    EXPECT_EQ(unknown->btn->Text(), "OK");
    EXPECT_TRUE(Shown(unknown->descLooser));
}

TEST_F(RacingRewardsTest, TheLeaguesTabTellsTheMoveAndPutsTheEmblemInTheNewLeague)
{
    // Raced is the league the race was run in, Now the one the community is in afterwards; a
    // higher number is a higher league, so from "2" to "3" is up.
    struct Case {
        const char* Name;
        std::optional<std::string> Raced;
        std::string Now;
        std::string Result;
        bool Title;
    };
    const std::vector<Case> cases = {
        {"up", "2", "3", "leagues_result_up", true},
        {"down", "3", "2", "leagues_result_down", true},
        {"stayed", "2", "2", "leagues_result_stay", false},
        {"no racing community", std::nullopt, "3", "leagues_result_stay", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without a value no race is started, the window has no racing community, and the tab
        // reports that nothing moved.
        if (c.Raced) {
            StartRace();
        }
        RacingWindow* opened = Open(true);
        ASSERT_NE(opened, nullptr);
        if (opened->Racing != nullptr) {
            // Raced can be read here because a racing community exists only in the cases that
            // started a race, and those have a value.
            opened->Racing->Lid = *c.Raced;
        }
        opened->Community->LeagueId = c.Now;
        opened->Community->Name = "Ours";
        // Called after the leagues and the name are set, so that the tab is filled from them.
        opened->ShowLeagues();
        Frames(5);
        RacingLeaguesContentView& tab = *opened->leaguesView;
        // Only the up and down texts take the community's name as a parameter.
        const std::string expected =
            c.Result == "leagues_result_stay" ? Utils::Localize(c.Result) : Utils::Localize(c.Result, {"Ours"});
        EXPECT_EQ(TextOf(tab.result), expected);
        EXPECT_EQ(Shown(tab.title), c.Title);
        EXPECT_EQ(TextOf(tab.leagueName), Utils::Localize("community_rewards_league" + c.Now + "_name"));
        ASSERT_EQ(tab.emblems.size(), 5U);
        for (std::size_t i = 0; i < tab.emblems.size(); ++i) {
            // Emblems count from 0 and leagues from 1: for league "3" the one at index 2 shows and
            // the other four are hidden.
            EXPECT_EQ(Shown(tab.emblems[i]), std::to_string(i + 1) == c.Now) << "emblem " << i;
        }
        Windows->CloseAllScreens();
        Frames(30);
        // The last case relies on this, as it needs a window with no race left over from the ones
        // before.
        Racing().ClearOldData();
    }
}

} // namespace
