// The achievements list: waiting prizes first, rows reused from one fill to
// the next, what a row shows for each state of its rank, and the native
// advert block filled in the list and reported once per screen.

#include "game/UI/Screens/Achievements/AchievementsFixture.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"
#include "Platform/Mobile/Advertising/NativeAdView.h"
#include "UI/Utils/Util.h"

#include "UI/General/ItemCountView.h"
#include "UI/Screens/Achievements/AchievementView.h"
#include "UI/Screens/Achievements/AchievementsListView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Most checks go through the ids of the visible rows, in the order of the list's views. Hidden
// rows are passed over because the list keeps its surplus rows for later fills.
class AchievementsListViewTest : public test::AchievementsFixture {
protected:
    static std::vector<int> ShownIds(const AchievementsListView& list)
    {
        std::vector<int> ids;
        for (const auto& row : list.Views()) {
            if (row && row->GetGameObject().ActiveSelf()) {
                ids.push_back(row->Achievement()->Achievement->Id);
            }
        }
        return ids;
    }
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveSelf(); }
};

TEST_F(AchievementsListViewTest, WaitingPrizesComeFirstInReverseOrderAndTheOthersKeepTheirs)
{
    // State 1 marks a rank whose prize is waiting, here for 2 and 4. The result is as if each
    // waiting one were put at the front while walking 1 to 4: first 2, then 4 ahead of it, with 1
    // and 3 left in order behind.
    Apply(R"({"2": {"s": {"1": 1}}, "4": {"s": {"1": 1}}})");
    ASSERT_NE(Open(), nullptr);
    Screen->SetGroup(Group(FARMER));
    EXPECT_EQ(ShownIds(*Screen->achievementsList), (std::vector<int>{4, 2, 1, 3})) << "D, B, A, C";
}

// The list's first row keeps a gap below the list's top edge, as between rows.
TEST_F(AchievementsListViewTest, TheFirstRowStandsClearOfTheListsTopEdge)
{
    ASSERT_NE(Open(), nullptr);
    Screen->SetGroup(Group(FARMER));
    Frames(2);
    AchievementsListView& list = *Screen->achievementsList;
    ASSERT_NE(list.scrollRect.Get(), nullptr);
    ASSERT_GE(list.Views().size(), 2u);
    const auto corners = [&list](std::size_t row) {
        return engine::RectTransform::Ensure(list.Views()[row]->GetGameObject()).WorldCorners();
    };
    // World y grows upward, so the gap is the lower edge of row 0 minus the upper edge of row 1.
    // It must be positive, or the comparison with the list's top edge would also pass for rows
    // that touch.
    const float rowGap = corners(0)[0].y - corners(1)[1].y;
    ASSERT_GT(rowGap, 0);
    EXPECT_GE(list.scrollRect->Viewport().WorldCorners()[1].y - corners(0)[1].y, rowGap - 0.01f);
}

TEST_F(AchievementsListViewTest, RowsMadeForTheLongestListAreReusedAndTheSurplusHidden)
{
    ASSERT_NE(Open(), nullptr);
    Screen->SetGroup(Group(BIG));
    AchievementsListView& list = *Screen->achievementsList;
    EXPECT_EQ(ShownIds(list).size(), 12u);
    // Copies the handles after the longest fill. Going from 12 rows to 8 and back to 12 must then
    // leave the same number of views, with the same first row.
    const std::vector<engine::Handle<AchievementView>> rows = list.Views();
    Screen->SetGroup(Group(SMALL));
    EXPECT_EQ(ShownIds(list), (std::vector<int>{40, 41, 42, 43, 44, 45, 46, 47}));
    Screen->SetGroup(Group(BIG));
    EXPECT_EQ(ShownIds(list).size(), 12u);
    EXPECT_EQ(list.Views().size(), rows.size()) << "no row made anew";
    EXPECT_EQ(list.Views().front().Get(), rows.front().Get());
}

TEST_F(AchievementsListViewTest, ARowShowsItsRanksStateAndAReusedRowForgetsTheLastOne)
{
    struct Case {
        const char* name;
        const char* record;
        std::string progress;
        bool check;
        bool takeButton;
        int rewardsShown;
        std::vector<bool> toggles;
        float bar;
    };
    // In "s" each rank has 2 for taken, 1 for waiting and 0 for not reached, and only taken ranks
    // switch their toggle on. The bar counts in units of the shown rank and stops at its need: 40
    // shows as 30 on the last rank, 25 as 20 on the waiting second rank, and 12 of 20 stays 12.
    const std::vector<Case> cases = {
        {"taken: check, full bar, no rewards", R"({"1": {"p": 3, "v": 40, "s": {"1": 2, "2": 2, "3": 2}}})", "completed", true,
            false, 0, {true, true, true}, 30},
        {"in progress: its two first rewards", R"({"1": {"p": 2, "v": 12, "s": {"1": 2, "2": 0, "3": 0}}})", "12/20", false, false,
            2, {true, false, false}, 12},
        {"waiting: the prize and the take button", R"({"1": {"p": 3, "v": 25, "s": {"1": 2, "2": 1, "3": 0}}})", "got_prize",
            false, true, 2, {true, false, false}, 20},
    };
    ASSERT_NE(Open(), nullptr);
    AchievementView* row = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(c.record);
        // The group is the same in every case, so passing through no group first makes the next
        // call a real change that fills the rows from the new record.
        Screen->SetGroup(nullptr);
        Screen->SetGroup(Group(FARMER));
        // Achievement 1 leads the list in each case, so all three go through the first row. The
        // taken case hides the rewards and shows the check, and the cases after it must undo both.
        row = Screen->achievementsList->Views().front().Get();
        ASSERT_EQ(row->Achievement()->Achievement->Id, 1);
        EXPECT_EQ(row->txtProgress->GetText(), c.progress);
        EXPECT_EQ(Shown(row->galka.Get()), c.check);
        EXPECT_EQ(Shown(row->sliderButton.Get()), c.takeButton);
        // Adds two booleans, so the result is the number of reward views shown.
        EXPECT_EQ(Shown(&row->itemsExp->GetGameObject()) + Shown(&row->itemsMoney->GetGameObject()), c.rewardsShown);
        std::vector<bool> toggles;
        for (const auto& toggle : row->threeToggles) {
            toggles.push_back(toggle->IsOn());
        }
        EXPECT_EQ(toggles, c.toggles);
        EXPECT_FLOAT_EQ(row->sliderProgress->Value(), c.bar);
    }
    // The row still shows the last case, whose waiting rank 2 pays drop 2; that is why the pointer
    // is declared outside the loop.
    EXPECT_EQ(row->itemsExp->GetItem()->Id, EXP) << "experience first, coins next";
    EXPECT_EQ(row->itemsMoney->GetItem()->Id, COINS);
}

// Sets up one advert partner without a real advert service: the component is marked as ready by
// hand, given a native advert with only a headline, and tied to the list's advert point. Reports
// are observed as the operations added to the query manager.
class AchievementsNativeAdTest : public test::AdvertFixture {
protected:
    AchievementsNativeAdTest() : test::AdvertFixture(nullptr, true)
    {
        UseNetwork();
        Game::User->Achievements = std::make_shared<UserAchievements>(*Game::User);
        auto& admob = Game::Instance()->GetGameObject().AddComponent<AdmobAdvertising>();
        admob.Inited = true;
        AdmobAdvertising::NativeAd = engine::json::Value{{"headline", "Fresh milk"}};
        Controller().Partners["admob"] = engine::Handle<AbstractMobileAdvertising>(&admob);
        AddPartner(AddPoint(AchievementsListView::AD_NATIVE_BANNER_ACHIEVEMENTS, "nbanner"), "admob");
        _adShowSubscription = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            // Other operations pass through the same stream, so only those that report a shown
            // advert are kept, by their point id.
            if (const auto* show = dynamic_cast<const ShowAdOperation*>(operation.get())) {
                _shown.push_back(show->RequestObject()->PointId);
            }
        });
    }
    // The subscribed lambda holds this, so it is cut off before the members it writes to are
    // destroyed.
    ~AchievementsNativeAdTest() override { _adShowSubscription.Dispose(); }

    std::vector<int> _shown;

private:
    engine::Disposable _adShowSubscription;
};

TEST_F(AchievementsNativeAdTest, TheListDrawsTheNativeAdvertAndReportsItOncePerScreen)
{
    AchievementsScreen* screen = AchievementsScreen::Of(*Windows);
    ASSERT_NE(screen, nullptr);
    AchievementsListView* list = screen->achievementsList.Get();
    ASSERT_NE(list, nullptr);
    // Fills the list by hand with no achievements at all: the advert block must appear even
    // without rows, and this fill must not add a second report for the same screen.
    list->Init({}, *screen);
    engine::GameObject* place = list->nativeAdView.Get();
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->ActiveSelf());
    const NativeAdView* view = place->GetComponent<NativeAdView>();
    EXPECT_TRUE(view != nullptr && view->IsInited()) << "the block shows the partner's advert";
    engine::GameObject* headline = Util::FindInChildrenRecursively(place, "adHeadline");
    ASSERT_NE(headline, nullptr) << "the layout has the advert's headline";
    EXPECT_EQ(headline->GetComponent<engine::Text>()->GetText(), "Fresh milk");
    EXPECT_EQ(_shown, std::vector<int>{AchievementsListView::AD_NATIVE_BANNER_ACHIEVEMENTS}) << "one report however often the list fills";
    screen->Close();
    Frames(30);
}

} // namespace
