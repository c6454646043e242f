// The achievements screen: the two views and their side tabs, the carousel
// and the list feeding the selected group to each other, the group details'
// stars, and the prize flow with the reward window.

#include "game/UI/Screens/Achievements/AchievementsFixture.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Achievements/AchievementGroupSelector.h"
#include "UI/Screens/Achievements/AchievementGroupView.h"
#include "UI/Screens/Achievements/AchievementGroupsListView.h"
#include "UI/Screens/Achievements/AchievementSelectedGroupInfoView.h"
#include "UI/Screens/Achievements/AchievementView.h"
#include "UI/Screens/Achievements/AchievementsListView.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/Achievements/UserAchievementRank.h"
#include "User/Map/UserMaps.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives the open screen from outside: a test pushes a unit into a button's click stream or calls
// SetGroup, steps frames or seconds, and reads the parts back. Screen->Group is the state they
// share. Null stands for all groups, and the groups list, carousel, side tabs and details are each
// checked against it. Progress comes in through Apply as JSON, before the screen or the group that
// shows it is opened. Each test ends by closing every screen and stepping frames.
class AchievementsScreenTest : public test::AchievementsFixture {
protected:
    static float Width(const engine::Component* tab) { return tab->GetGameObject().GetComponent<engine::RectTransform>()->Size().x; }
    // The last child of a parent counts as the top one, so a tab is on top when it ends its
    // parent's child list.
    static bool OnTop(const engine::Component* tab)
    {
        const auto siblings = tab->GetGameObject().Parent()->Children();
        return !siblings.empty() && siblings.back() == &tab->GetGameObject();
    }
    // A null part counts as not shown, and only the part's own active flag is read, not that of
    // its parents.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }
    YouGotItemsNewWindow* Reward() const { return Windows->GetOpenWindow<YouGotItemsNewWindow>(); }
    // The 30 frames after the close let work that closing leaves for later frames run while the
    // test still stands.
    void CloseAll()
    {
        Windows->CloseAllScreensPromise("test", true).Done();
        Frames(30);
    }
};

TEST_F(AchievementsScreenTest, TheScreenOpensOnAllGroupsAndATappedGroupWidensTheLastGroupTab)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Screen->Group.Value(), nullptr);
    EXPECT_TRUE(Shown(Screen->achievementsGroupsList.Get()));
    EXPECT_FALSE(Shown(Screen->groupSelector.Get()));
    EXPECT_EQ(Screen->achievementsList->Views().size(), Achievements().All.size()) << "every achievement";
    EXPECT_FLOAT_EQ(Width(Screen->allGroupsTab.Get()), Screen->activeWidth);
    EXPECT_TRUE(OnTop(Screen->allGroupsTab.Get()));
    ASSERT_EQ(Screen->achievementsGroupsList->Rows().size(), 4u);

    // Index 2 is the third of the four rows and holds SMALL. The click goes straight into the
    // button's stream, so no pointer position is involved.
    Screen->achievementsGroupsList->Rows()[2]->btn->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(Screen->Group.Value(), Group(SMALL));
    EXPECT_TRUE(Shown(Screen->groupSelector.Get()));
    EXPECT_TRUE(Shown(Screen->selectedGroupInfo.Get()));
    EXPECT_FALSE(Shown(Screen->achievementsGroupsList.Get()));
    EXPECT_FLOAT_EQ(Width(Screen->lastGroupsTab.Get()), Screen->activeWidth);
    EXPECT_FLOAT_EQ(Width(Screen->allGroupsTab.Get()), Screen->inactiveWidth);
    EXPECT_TRUE(OnTop(Screen->lastGroupsTab.Get()));
    EXPECT_EQ(Screen->lastGroupsTab->Icon()->GetColor(), Screen->AchievementIcons.Get("3")->GetColor()) << "the group's own icon";
    EXPECT_EQ(Screen->lastGroupsTab->Text(), Group(SMALL)->Name()) << "the tab names the group it opens";

    // Going back to all groups clears Group to null, so the next tap can bring SMALL back only
    // from what the last-group tab kept.
    Screen->allGroupsTab->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(Screen->Group.Value(), nullptr);
    Screen->lastGroupsTab->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(Screen->Group.Value(), Group(SMALL)) << "the last group is remembered";
    CloseAll();
}

TEST_F(AchievementsScreenTest, TheCarouselFollowsTheScreenSilentlyAndPagingSelectsItsGroup)
{
    ASSERT_NE(Open(), nullptr);
    std::vector<UserAchievementGroup*> selected;
    // SkipFirst drops the value present at subscription, so the list starts empty and holds only
    // later changes.
    engine::Disposable watch = Screen->Group.SubscribeSkipFirst([&](UserAchievementGroup* group) { selected.push_back(group); });
    Screen->SetGroup(Group(SMALL));
    engine::PageScroller& carousel = *Screen->groupSelector->Carousel();
    EXPECT_EQ(carousel.TargetPage(), 0) << "the carousel moves on the next frame";
    // Page 2 is SMALL, the same index as its row in the groups list. Sixty frames give the scroll
    // time to arrive.
    Frames(60);
    EXPECT_EQ(carousel.CurrentPage(), 2);
    // The one entry comes from SetGroup itself. A page passed on the way that selected its group,
    // or a second notice on arrival, would make the list longer.
    EXPECT_EQ(selected, (std::vector<UserAchievementGroup*>{Group(SMALL)})) << "its arrival selects nothing again";

    // Now control runs the other way: the carousel moves from page 2 to 3, the last of four, and
    // its arrival sets the screen's group to EMPTY.
    carousel.NextPage();
    Frames(60);
    EXPECT_EQ(selected.back(), Group(EMPTY));
    EXPECT_EQ(Screen->selectedGroupInfo->progressValue->GetText(), "0/0");
    EXPECT_FALSE(Shown(Screen->groupSelector->nextButton.Get())) << "the last panel";
    EXPECT_TRUE(Shown(Screen->groupSelector->prevButton.Get()));
    // The callback writes to a local list, so it is detached before the screen closes.
    watch.Dispose();
    CloseAll();
}

TEST_F(AchievementsScreenTest, TheStarsSitAtTheRanksShareOfTheMaximumAndLightUpByProgress)
{
    struct Case {
        const char* name;
        int group;
        const char* taken;
        std::vector<float> places;
        std::vector<bool> on;
        std::vector<bool> shown;
    };
    // A star stands at its rank's threshold divided by the largest: 5/20 = 0.25, 10/20 = 0.5,
    // 20/20 = 1. Five prizes taken (three of achievement 1, one each of 2 and 3) reach the
    // threshold of 5 but not 10, so one star lights. One screen serves the cases in order, and the
    // hidden holders of the second case stand at 0.5 and 1, the same places as in the first. With
    // a maximum of 0 the three stars count as reached.
    const std::vector<Case> cases = {
        {"ranks at 5, 10 and 20, five prizes", FARMER, R"({"1": {"s": {"1": 2, "2": 2, "3": 2}}, "2": {"s": {"1": 2}}, "3": {"s": {"1": 2}}})",
            {0.25f, 0.5f, 1}, {true, false, false}, {true, true, true}},
        {"one rank: one star at the end", BIG, "{}", {1, 0.5f, 1}, {false, false, false}, {true, false, false}},
        {"a maximum of 0 keeps the stars at the start", EMPTY, "{}", {0, 0, 0}, {true, true, true}, {true, true, true}},
    };
    ASSERT_NE(Open(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Progress goes in before the group is chosen, so the details are filled from this case's
        // state.
        Apply(c.taken);
        Screen->SetGroup(Group(c.group));
        AchievementSelectedGroupInfoView& info = *Screen->selectedGroupInfo;
        std::vector<float> places;
        for (const auto& holder : info.ThreeStarsHolders) {
            places.push_back(holder->AnchorMin().x);
        }
        std::vector<bool> on;
        for (const auto& star : info.ThreeStars) {
            on.push_back(star->IsOn());
        }
        std::vector<bool> shown;
        for (const auto& holder : info.ThreeStarsHolders) {
            shown.push_back(holder->GetGameObject().ActiveSelf());
        }
        // Exact float comparison works here because 0, 0.25, 0.5 and 1 have exact binary forms.
        EXPECT_EQ(places, c.places);
        EXPECT_EQ(on, c.on);
        EXPECT_EQ(shown, c.shown) << "a star only for each rank";
    }
    CloseAll();
}

TEST_F(AchievementsScreenTest, AWaitingPrizeIsTakenThroughTheRewardWindowAndTheScreenStaysOpen)
{
    Apply(R"({"2": {"v": 5, "s": {"1": 1}}})");
    ASSERT_NE(Open(), nullptr);
    AchievementView& row = *Screen->achievementsList->Views().front();
    // The rest of the test acts on this row, so it stops here unless the first row is achievement
    // 2, the one with the waiting prize.
    ASSERT_EQ(row.Achievement()->Achievement->Id, 2);
    EXPECT_TRUE(row.sliderButton->ActiveSelf());
    row.ViewButton->onClick().OnNext(engine::Unit{});
    // The two waits bracket the opening: no window at 0.15 s after the tap, a window by 0.25 s.
    Seconds(0.15f);
    EXPECT_EQ(Reward(), nullptr) << "the row wobbles first";
    Seconds(0.1f);
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(Reward()->ItemCounts(), (std::vector<ItemCount>{ItemCount(COINS, 50)}));
    Reward()->getRwdBtn->onClick().OnNext(engine::Unit{});
    Seconds(2);
    EXPECT_EQ(Achievement(2).Ranks[0].State, UserAchievementRank::RANK_STATE_PRIZE_GOT);
    // The screen's close promise resolves when it closes, so a pending one shows that taking the
    // prize did not close it.
    EXPECT_TRUE(Screen->ClosePromise().IsPending()) << "the screen stays open";
    EXPECT_FALSE(row.sliderButton->ActiveSelf());
    EXPECT_EQ(row.txtProgress->GetText(), "completed");
    CloseAll();
}

TEST_F(AchievementsScreenTest, ABuildingPrizeWithoutTheBuildingOnTheMapIsShownOverTheOpenScreen)
{
    const auto farm = engine::json::FromText<ServerUserMap>(R"({"map": [[5, 400]], "objects": {"5": {"l": 1}}})");
    ASSERT_TRUE(farm.has_value());
    Game::User->Maps = std::make_shared<UserMaps>("me", true);
    ASSERT_NE(Game::User->Maps->Farm(), nullptr);
    Game::User->Maps->Farm()->Update(&*farm);
    // Four first ranks are already taken, and rank 2 of achievement 1 waits in state 1, which
    // makes it the fifth prize.
    Apply(R"({"2": {"s": {"1": 2}}, "3": {"s": {"1": 2}}, "4": {"s": {"1": 2}}, "1": {"s": {"1": 2, "2": 1}}})");
    ASSERT_TRUE(Achievements().IsEntityPrizeForRank(Achievement(1).Ranks[1])) << "the fifth prize levels the farmhouse";
    ASSERT_NE(Open(), nullptr);
    // Starts as true so that the false expected at the end proves the callback ran and passed
    // false.
    bool closed = true;
    Screen->OnGetRewardCallback(Achievement(1).Ranks[1]).Done([&](bool flag) { closed = flag; });
    Frames(2);
    ASSERT_NE(Reward(), nullptr);
    EXPECT_TRUE(Screen->ClosePromise().IsPending());
    // The callback's answer is awaited only after the reward window closes, with a second for it
    // to arrive.
    Reward()->Close();
    Seconds(1);
    EXPECT_FALSE(closed);
    CloseAll();
}

} // namespace
