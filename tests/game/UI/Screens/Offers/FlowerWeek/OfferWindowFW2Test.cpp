// The flower-week window: the current week's tab and day on opening, taps on
// banners by their day's state, the countdown of a week not open and its end, the reward
// chain (banners, reward window, one claim, the panel's slide, the week's
// rewards, the chapter and the event's end), a claim without anything to show,
// and a failed advert's claim without its options.

#include "game/UI/Screens/Offers/FlowerWeek/FlowerWeekWindowFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2Page.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersWeekRewardWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Offers/Flowers/UserOfferFlowersDay.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Plays the player and the server in turn against one open window. A test writes weeks relative to
// the fixture's clock, opens the window, and takes or taps a day; where the chain is followed
// further, Change applies what the server would have answered before the reward window is closed.
// That order matters, because closing the reward window sends the claim and lets the chain go on
// to the next day, week or end. Server answers are pushed ahead of the step that needs them, and
// frames run after a step so that its animations and waiting work can finish.
class OfferWindowFW2Test : public test::FlowerWeekWindowFixture {
protected:
    // The reward window on top closes as its take button closes it.
    void TakeReward()
    {
        // Another kind of window on top gives null here, so the check fails instead of closing the
        // wrong one.
        auto* reward = Top<YouGotItemsWindow>();
        ASSERT_NE(reward, nullptr) << "the reward window is on top";
        reward->Close();
        Frames(60);
    }
    static int ShownRewards(const OfferWindowFW2& window)
    {
        int shown = 0;
        // The template is a child of the same parent as the elements made from it, so the count is
        // right only while the template is inactive.
        for (const engine::GameObject* child : window.RewardItem->GetGameObject().Parent()->Children()) {
            shown += child->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(OfferWindowFW2Test, OpeningShowsTheCurrentWeekAndItsDayAndBannersAnswerByState)
{
    // Day 1 is taken and day 2 is done but not taken, which makes day 2 the one selected on
    // opening and leaves days 3 and 4 closed.
    Json current = Days(1, true);
    // The added data gives day 2's task an item and an island, the place that the search button
    // checked below needs.
    current["2"]["data"] = {{"type", "item"}, {"item", {{"id", 3}, {"cnt", 2}}}, {"island", 101}};
    // Step 2 makes the second week current. The third and fourth start one and two hours ahead, so
    // their tabs cannot be chosen.
    auto offer = MakeOffer("fw2", 2, 30 * 86400,
        {Week(-100, Days(4, false)), Week(-50, current), Week(3600, Days(0, false)), Week(7200, Days(0, false))});
    OfferWindowFW2* window = Open<OfferWindowFW2>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->tabs.size(), 4u);
    const bool choosable[] = {true, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(window->tabs[i].button->Interactable(), choosable[i]) << "tab " << i;
        EXPECT_EQ(window->tabs[i].button->IsOn(), i == 1) << "tab " << i;
        // The toggle's state and its picture are checked apart, since a tab could be on while its
        // graphic stays unlit.
        const engine::Graphic* lit = window->tabs[i].button->Graphic();
        EXPECT_EQ(lit != nullptr && lit->Enabled(), i == 1) << "only the chosen week's tab is lit, tab " << i;
        EXPECT_EQ(Active(window->tabs[i].page.Get()), i == 1) << "page " << i;
    }
    EXPECT_EQ(window->Title->GetText(), offer->WindowsName()) << "the window names its event";
    ASSERT_NE(window->selectedDay, nullptr);
    EXPECT_EQ(window->selectedDay->Id, 2) << "the first day not taken";
    EXPECT_TRUE(Active(window->TaskButton.Get()));
    EXPECT_EQ(window->TaskButton->Text(), Utils::Localize("take_it"));
    EXPECT_EQ(window->TaskCount->GetText(), "2/2");
    EXPECT_EQ(window->TaskCount->GetColor(), window->enoughColor);
    EXPECT_TRUE(Active(window->TaskSearch.Get())) << "the task tells where it is done";
    EXPECT_EQ(ShownRewards(*window), 1) << "one element per reward, the template hidden";

    TapBanner(*window, 3);
    // The selection stays at 2, so the tap was dropped and did not clear the panel either.
    EXPECT_EQ(window->selectedDay->Id, 2) << "a day not open ignores the tap";
    TapBanner(*window, 1);
    EXPECT_EQ(window->selectedDay->Id, 1) << "an ended day shows";
    EXPECT_TRUE(Active(window->TaskPanel.Get()));
    EXPECT_FALSE(Active(window->TaskButton.Get())) << "nothing to do on an ended day";
    EXPECT_FALSE(Active(window->TaskSearch.Get()));

    // Without state animations each banner still shows its day's state: ended, open, not open.
    const OfferWindowFW2Page& page = *window->tabs[1].page;
    ASSERT_EQ(page.TaskBanners.size(), 4u);
    // Grey marks the closed days 3 and 4, while a changed normal colour marks the ended day 1; the
    // open day 2 has neither.
    const bool greyed[] = {false, false, true, true};
    const bool tinted[] = {true, false, false, false};
    for (std::size_t i = 0; i < 4; ++i) {
        const engine::GameObject& banner = page.TaskBanners[i]->GetGameObject();
        const auto* picture = banner.GetComponent<engine::Image>();
        const auto* button = banner.GetComponent<BasicButton>();
        ASSERT_TRUE(picture != nullptr && button != nullptr) << "banner " << i;
        EXPECT_EQ(picture->Material() == engine::UiMaterial::Grey, greyed[i]) << "banner " << i;
        EXPECT_EQ(button->NormalColor != engine::Color::White(), tinted[i]) << "banner " << i;
    }
}

TEST_F(OfferWindowFW2Test, AWeekNotOpenCountsDownAndHidesItsTasks)
{
    Json waiting = Week(3 * 3600, Days(0, false));
    waiting["buy"] = {{"id", CRYSTALS}, {"cnt", 20}};
    // The first week is fully taken and the second starts in three hours, so the window opens on a
    // week that can only be waited for.
    MakeOffer("fw2", 1, 30 * 86400, {Week(-100, Days(4, false)), waiting});
    OfferWindowFW2* window = Open<OfferWindowFW2>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsCoolDown());
    EXPECT_TRUE(Active(window->CoolDownPanel.Get()));
    EXPECT_FALSE(window->CoolDownTimer->GetText().empty());
    EXPECT_FALSE(Active(window->TaskPanel.Get())) << "the task waits for the week";
    EXPECT_FALSE(window->SpeedUpButton->Locked) << "no building to wait for";
    TapBanner(*window, 1);
    EXPECT_FALSE(Active(window->TaskPanel.Get())) << "a day not open shows nothing";
    // Going back to the finished week shows that the hidden panel belongs to the waiting week and
    // not to the window as a whole.
    window->TabClick(&window->tabs[0], true);
    Frames(2);
    TapBanner(*window, 2);
    EXPECT_TRUE(Active(window->TaskPanel.Get())) << "an ended day of a finished week opens the panel";
    EXPECT_EQ(window->selectedDay->Id, 2);
    EXPECT_FALSE(Active(window->TaskButton.Get()));
}

TEST_F(OfferWindowFW2Test, WhenTheCountdownEndsTheWeekIsAskedForOnceAndTheWindowRefreshes)
{
    // The second week starts two seconds ahead, so the three-second advance below passes its
    // start.
    MakeOffer("fw2", 1, 30 * 86400, {Week(-100, Days(4, false)), Week(2, Days(0, false))});
    OfferWindowFW2* window = Open<OfferWindowFW2>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Active(window->CoolDownPanel.Get()));
    const auto steps = [this] {
        int count = 0;
        // Counts over everything sent so far, which lets the same call prove later that no second
        // request followed. The body is raw bytes and is copied into a string for the search.
        for (const auto& request : Server.Sent()) {
            const std::string body(request.Body.begin(), request.Body.end());
            count += body.find(R"("action":"actionstep")") != std::string::npos ? 1 : 0;
        }
        return count;
    };
    // The answer carries no change, so the offer stays at step 1 until Change moves it. In
    // between, the window must not ask again.
    Server.Push({200, R"({"responses": [{}]})"});
    Advance(3);
    Frames(60);
    EXPECT_EQ(steps(), 1) << "one start request for the week";
    EXPECT_FALSE(Active(window->CoolDownPanel.Get())) << "the window refreshed by itself";
    EXPECT_TRUE(Active(window->TaskPanel.Get()));
    // The server's answer: week 2 started.
    Change("fw2", {{"stp", 2}});
    Frames(60);
    EXPECT_EQ(steps(), 1) << "the next ticks ask for nothing more";
}

TEST_F(OfferWindowFW2Test, ADaysRewardPlaysItsBannersClaimsOnceAndSlidesTheNextDayIn)
{
    // Day 1 is done but not taken and week 2 is still an hour away, so the chain can only move on
    // to day 2 of the same week.
    MakeOffer("fw2", 1, 30 * 86400, {Week(-100, Days(0, true)), Week(3600, Days(0, false))});
    OfferWindowFW2* window = Open<OfferWindowFW2>();
    ASSERT_NE(window, nullptr);
    AnimateBanners(*window);
    // Read before anything moves, as the place the panel must come back to.
    const float x = window->TaskPanel->GetTransform().LocalPosition().x;
    Server.Push({200, R"({"responses": [{}]})"});
    TakeSelected(*window);
    // In the animation names 0 stands for a closed day, 1 for an open one and 2 for an ended one;
    // "st_1-2" is the change from open to ended, followed by the ended state.
    EXPECT_EQ(Played, (std::vector<std::string>{"day 1 st_1-2", "day 1 st_2"})) << "the taken day's banner first";
    EXPECT_FALSE(Active(window->TaskButton.Get()));
    // The server's answer: day 1 taken.
    Change("fw2", {{"week", {{"1", {{"task", {{"1", {{"end", 1}}}}}}}}}});
    EXPECT_EQ(Claims(), 0) << "claimed only once the reward window closes";
    auto* reward = Top<YouGotItemsWindow>();
    ASSERT_NE(reward, nullptr);
    reward->Close();
    // Holds the smallest x seen. Frames are stepped one by one because a check after all 80 would
    // find the panel already back in place and miss the slide.
    float nearest = x;
    for (int frame = 0; frame < 80; ++frame) {
        Frame();
        nearest = std::min(nearest, window->TaskPanel->GetTransform().LocalPosition().x);
    }
    EXPECT_EQ(Claims(), 1);
    const std::vector<std::string> bodies = ClaimBodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_NE(bodies[0].find(R"("week":1)"), std::string::npos) << bodies[0];
    EXPECT_NE(bodies[0].find(R"("task_num":1)"), std::string::npos) << bodies[0];
    // Positions are sampled once a frame, so a tolerance of 1 allows for not catching the exact
    // end of the slide.
    EXPECT_NEAR(nearest, OfferWindowFW2::TASK_SLIDE_X, 1) << "the panel slides out";
    EXPECT_FLOAT_EQ(window->TaskPanel->GetTransform().LocalPosition().x, x) << "and back with the next day";
    EXPECT_EQ(window->selectedDay->Id, 2);
    // The list keeps the first two entries, adds day 2 going from closed to open, then one loop
    // for each of the four days: 2, 1, 0, 0.
    EXPECT_EQ(Played, (std::vector<std::string>{"day 1 st_1-2", "day 1 st_2", "day 2 st_0-1", "day 2 st_1", "day 1 st_2",
                          "day 2 st_1", "day 3 st_0", "day 4 st_0"}))
        << "the next day's banner opens, then every banner loops its state";
    EXPECT_EQ(Top<OfferFlowersWeekRewardWindow>(), nullptr) << "no week rewards before the week's last day";
    EXPECT_EQ(Claims(), 1);
}

TEST_F(OfferWindowFW2Test, AWeeksLastDayPresentsItsRewardsThenTheNextWeeksTab)
{
    // Three days are taken and the fourth is done, so taking it finishes the week.
    Json first = Week(-100, Days(3, true));
    // Json::array keeps the outer list an array, while each inner list of key and value pairs
    // becomes an object.
    first["rwrd"] = Json::array({{{"id", COINS}, {"cnt", 100}}, {{"id", CRYSTALS}, {"cnt", 5}}});
    MakeOffer("fw2", 1, 30 * 86400, {first, Week(-10, Days(0, false))});
    OfferWindowFW2* window = Open<OfferWindowFW2>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->selectedDay->Id, 4);
    Server.Push({200, R"({"responses": [{}]})"});
    Server.Push({200, R"({"responses": [{}]})"});
    TakeSelected(*window);
    // The server's answer: day 4 taken, week 2 open.
    Change("fw2", {{"stp", 2}, {"week", {{"1", {{"task", {{"4", {{"end", 1}}}}}}}}}});
    TakeReward();
    int presented = 0;
    // Closing one window lets the next open within the 30 frames. The bound inside the loop stops
    // it if windows keep coming.
    while (auto* reward = Top<OfferFlowersWeekRewardWindow>()) {
        ++presented;
        reward->Close();
        Frames(30);
        ASSERT_LE(presented, 2);
    }
    EXPECT_EQ(presented, 2) << "one window per reward item";
    Frames(10);
    EXPECT_TRUE(window->tabs[1].button->IsOn()) << "the chapter's dialogues end on the next week's tab";
    EXPECT_TRUE(Active(window->tabs[1].page.Get()));
    EXPECT_EQ(Claims(), 1) << "no closing claim while weeks are left";
}

TEST_F(OfferWindowFW2Test, TheLastWeeksLastDayClosesTheWindowAndClaimsTheClosingPrize)
{
    // Both weeks have begun and only week 2's fourth day is left, so taking it leaves nothing of
    // the event.
    MakeOffer("fw2", 2, 30 * 86400, {Week(-100, Days(4, false)), Week(-50, Days(3, true))});
    // The window may be destroyed while it closes. A handle then tests false, where a raw pointer
    // would dangle.
    engine::Handle<OfferWindowFW2> window(Open<OfferWindowFW2>());
    ASSERT_TRUE(window);
    // Two answers, one for the day's claim and one for the closing claim.
    Server.Push({200, R"({"responses": [{}]})"});
    Server.Push({200, R"({"responses": [{}]})"});
    TakeSelected(*window);
    // Only the changed field is given: week 2, day 4, taken.
    Change("fw2", {{"week", {{"2", {{"task", {{"4", {{"end", 1}}}}}}}}}});
    TakeReward();
    Frames(30);
    EXPECT_TRUE(!window || window->WasClose()) << "the event is over";
    const std::vector<std::string> bodies = ClaimBodies();
    ASSERT_EQ(bodies.size(), 2u) << "the day's claim, then the closing one without a home farm";
    EXPECT_NE(bodies[1].find(R"("close":1)"), std::string::npos) << bodies[1];
}

TEST_F(OfferWindowFW2Test, ADayIsClaimedOnceWhetherOrNotItsRewardShowsAnything)
{
    struct Case {
        const char* Name;
        Json Reward;
        bool Shown;
    };
    // A count of 0 and an empty list both leave nothing to present, so the claim has to go out
    // without a reward window to close.
    for (const Case& c : {Case{"ten coins", Json::array({{{"id", COINS}, {"cnt", 10}}}), true},
             Case{"nothing of a positive count", Json::array({{{"id", COINS}, {"cnt", 0}}}), false},
             Case{"no reward at all", Json::array(), false}}) {
        Server.Push({200, R"({"responses": [{}]})"});
        Json days = Days(0, false);
        // Replaces day 1 with one at 1 of 1 and not taken, which makes it claimable with the
        // case's own reward.
        days["1"] = Day(1, 1, false, c.Reward);
        MakeOffer("fw2", 1, 30 * 86400, {Week(-100, days), Week(3600, Days(0, false))});
        OfferWindowFW2* window = Open<OfferWindowFW2>();
        ASSERT_NE(window, nullptr) << c.Name;
        // Comparing with the count before the take keeps claims of earlier cases out of the
        // result.
        const int before = Claims();
        TakeSelected(*window);
        if (c.Shown) {
            EXPECT_EQ(Claims(), before) << c.Name;
            TakeReward();
        }
        Frames(30);
        EXPECT_EQ(Claims(), before + 1) << c.Name;
        Windows->CloseAllScreens();
        Frames(60);
        // The next case writes an offer of the same kind again, so it starts from an empty list.
        Game::User->Offers = std::make_shared<UserOffers>();
    }
}

TEST_F(OfferWindowFW2Test, AFailedAdvertLeavesTheClaimWithoutAdvertOptions)
{
    // No advertising here: every advert fails.
    Server.Push({200, R"({"responses": [{}]})"});
    MakeOffer("fw2", 1, 30 * 86400, {Week(-100, Days(0, true)), Week(3600, Days(0, false))});
    OfferWindowFW2* window = Open<OfferWindowFW2>();
    ASSERT_NE(window, nullptr);
    TakeSelected(*window);
    auto* reward = Top<YouGotItemsWindow>();
    ASSERT_NE(reward, nullptr);
    // The failed advert leaves the reward window open, and the normal close after it still makes
    // the one claim.
    reward->DoubleBtnClick();
    Frames(30);
    EXPECT_EQ(Claims(), 0) << "the failed advert claims nothing by itself";
    TakeReward();
    const std::vector<std::string> bodies = ClaimBodies();
    ASSERT_EQ(bodies.size(), 1u);
    // The find must come back empty: the claim carries no advert field.
    EXPECT_EQ(bodies[0].find("adp_id"), std::string::npos) << bodies[0];
}

} // namespace
