// The sixth meta event's window on the game's window controller with the data
// folder's templates: the figures' poses and the bubble follow the tasks, a
// go-to press keeps the window while a reward waits, the rewards tab opens on
// the reward that matters, and the stage advance opens the next figure.

#include "game/UI/Screens/StoryOffers/StoryOfferWindowFixture.h"

#include "Core/Locker.h"
#include "Tutors/Events/Meta6Tutor.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Offers/Meta6/Meta6FrameLamp.h"
#include "UI/Screens/Offers/Meta6/Meta6FrameTutor.h"
#include "UI/Screens/Offers/Meta6/Meta6RewardItem.h"
#include "UI/Screens/Offers/Meta6/Meta6WindowPageMain.h"
#include "UI/Screens/Offers/Meta6/Meta6WindowPageRewards.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta6Window.h"
#include "UI/Utils/SkeletonGraphicPlay.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferMeta6.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Time.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sets up the sixth meta event with chosen task statuses, opens its window and follows both pages
// through clicks and through the stage advance. Event() swaps in a single fresh offer before
// Open() builds the window, and tests that use several events close the window in between. The
// main page shows the figures, the bubble, the progress bar and the alarm, while the rewards page
// is filled once its tab is clicked. MoveTo() returns a promise, so its tests step frames until it
// resolves and close the dialogue lines on the way. The lamp's pulse is a plain function of time
// and is also tested by itself.
constexpr int META6_OFFER = 1571;

class StoryOfferMeta6WindowTest : public test::StoryOfferWindowFixture {
protected:
    ~StoryOfferMeta6WindowTest() override { CloseAll(); }

    // The event with these task statuses, in id order from 1; `tutorRun` marks its tutorial as played;
    // `building` puts its building on the farm, which makes the tutorial object.
    std::shared_ptr<UserStoryOfferMeta6> Event(
        const std::vector<std::string>& statuses, bool tutorRun = true, bool building = true)
    {
        // Leaves the new event as the user's sole offer, also when a test calls this again for its
        // next case.
        Game::User->Offers->All.clear();
        auto offer = PutOffer<UserStoryOfferMeta6>(META6_OFFER, "tiger", Tasks(statuses, 101));
        if (offer != nullptr) {
            // The object exists or not according to the building, and the line after it sets the
            // played step separately, so either can be present without the other.
            offer->Tutor = building ? std::make_shared<Meta6Tutor>() : nullptr;
            Game::User->Settings->SetMeta6TutorStep(tutorRun ? 1 : 0);
        }
        return offer;
    }
    StoryOfferMeta6Window* Open() { return Settled(StoryOfferMeta6Window::Of()); }
    void CloseAll() { CloseOpen<StoryOfferMeta6Window, Meta6FrameTutor>(); }
    // Lists the playing animation of the figures in strip order. In these tests st_0 is a figure
    // not yet opened, st_1 the current one and st_2 a finished one.
    static std::vector<std::string> Poses(const Meta6WindowPageMain& page)
    {
        std::vector<std::string> poses;
        for (const auto& figure : page.items) {
            poses.push_back(SkeletonGraphicPlay::Current(figure.Get()));
        }
        return poses;
    }
    // Accepts null as not shown, and a node under an inactive parent is not shown either, even if
    // its own flag is on.
    static bool Shown(const engine::GameObject* node) { return node != nullptr && node->ActiveInHierarchy(); }
    // The word for a missing field keeps it apart from a field that is there but empty. The
    // rewards test relies on this when it expects an empty caption.
    static std::string Text(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    static void Click(const engine::Handle<BasicButton>& button) { button->onClick().OnNext(engine::Unit{}); }
    // Whether the mark's box reaches into the middle half of the picture (siblings on one anchor).
    static bool CoversMiddle(const engine::GameObject& mark, const engine::GameObject& picture)
    {
        const auto* m = mark.GetComponent<engine::RectTransform>();
        const auto* p = picture.GetComponent<engine::RectTransform>();
        // Both positions are taken as the centres of their boxes, which makes their difference the
        // distance between the centres.
        const engine::Vector2 gap = m->AnchoredPosition() - p->AnchoredPosition();
        // The boxes touch on an axis when the centres are closer than half of the mark plus half
        // of the picture's middle half. For a mark 40 wide and a picture 100 wide the limit is (40
        // + 50) / 2 = 45, so a mark 50 to the side is clear of it. Both axes must be within their
        // limit to count as covering.
        return std::abs(gap.x) < (m->SizeDelta().x + p->SizeDelta().x / 2) / 2
            && std::abs(gap.y) < (m->SizeDelta().y + p->SizeDelta().y / 2) / 2;
    }
};

TEST_F(StoryOfferMeta6WindowTest, TheFiguresTheBubbleTheStripAndTheBarFollowTheTasks)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Statuses;
        bool TutorRun;
        std::vector<std::string> Poses;
        std::string BubbleKey; // empty: no bubble
        int Panel;
        std::string Bar;
        bool Building = true;
    };
    // A waiting reward already counts as progress for the figures and the bar: end, active and
    // empty give st_2, st_2, st_1 and the bar at st_2, but the strip stays on panel 1, the figure
    // whose reward waits. Before the tutorial the same statuses leave all three figures at st_0,
    // while the bar still shows st_2. The last row repeats the waiting reward without the building
    // and expects no difference.
    const std::vector<Case> cases = {
        {"before the tutorial", {"end", "active", ""}, false, {"st_0", "st_0", "st_0"}, "", 1, "st_2"},
        {"on the island of task 2", {"end", "", ""}, true, {"st_2", "st_1", "st_0"}, "meta6_reward_brief_2", 1, "st_1"},
        {"the reward of task 2 waits", {"end", "active", ""}, true, {"st_2", "st_2", "st_1"}, "", 1, "st_2"},
        {"all complete", {"end", "end", "end"}, true, {"st_2", "st_2", "st_2"}, "", 2, "st_3"},
        {"tutorial played, building not on the farm", {"end", "active", ""}, true, {"st_2", "st_2", "st_1"}, "", 1,
            "st_2", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const auto offer = Event(test.Statuses, test.TutorRun, test.Building);
        ASSERT_NE(offer, nullptr);
        StoryOfferMeta6Window* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(WindowLayout::TextAt(window->GetGameObject(), "title")), offer->Title()) << "the event's name heads it";
        const Meta6WindowPageMain* page = window->pageMain.Get();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Poses(*page), test.Poses);
        // An empty key in the row means that the bubble must be hidden, so this one line covers
        // both directions.
        EXPECT_EQ(Shown(page->bubble), !test.BubbleKey.empty());
        if (!test.BubbleKey.empty()) {
            EXPECT_NE(Text(page->bubbleText).find(test.BubbleKey), std::string::npos) << Text(page->bubbleText);
        }
        EXPECT_EQ(page->snapScroller->CurrentPage(), test.Panel);
        EXPECT_EQ(SkeletonGraphicPlay::Current(page->progressBar.Get()), test.Bar);
        CloseAll();
    }
}

TEST_F(StoryOfferMeta6WindowTest, AGoToPressWhileARewardWaitsKeepsTheWindowAndShowsTheAlarm)
{
    ASSERT_NE(Event({"end", "active", ""}), nullptr);
    StoryOfferMeta6Window* window = Open();
    ASSERT_NE(window, nullptr);
    Meta6WindowPageMain* page = window->pageMain.Get();
    EXPECT_TRUE(Shown(page->rewardAlarm)) << "a reward waits";
    // A click on the rewards tab is enough to put the alarm away; the reward does not have to be
    // taken.
    Click(window->tabs[1].buttonTab);
    Frames(3);
    EXPECT_FALSE(Shown(page->rewardAlarm)) << "a tab click hides it";
    // Shown() is also false under a hidden page, so the check is repeated back on the first tab.
    // There it proves that the alarm itself was switched off.
    Click(window->tabs[0].buttonTab);
    Frames(3);
    EXPECT_FALSE(Shown(page->rewardAlarm)) << "until the next go-to press";

    // With a reward waiting, this button does not lead to the island. The same window stays open
    // and the alarm comes back to point at the reward.
    Click(page->goToButton);
    Frames(3);
    EXPECT_EQ(Windows->GetOpenWindow<StoryOfferMeta6Window>(), window);
    EXPECT_TRUE(Shown(page->rewardAlarm));
    CloseAll();

    // The counterpart: the same first task, but task 2 has no reward waiting. There is no alarm
    // now, and the same button closes the window.
    ASSERT_NE(Event({"end", "", ""}), nullptr);
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Shown(window->pageMain->rewardAlarm)) << "no reward waits";
    Click(window->pageMain->goToButton);
    Frames(3);
    EXPECT_EQ(Windows->GetOpenWindow<StoryOfferMeta6Window>(), nullptr) << "off to the island";
}

TEST_F(StoryOfferMeta6WindowTest, TheRewardsTabOpensOnTheRewardThatMatters)
{
    struct Case {
        const char* Name;
        std::vector<std::string> Statuses;
        int Selected;
        std::string Desc2;
        bool Take;
        bool GoTo;
    };
    // The page opens on the first task that is not at "end": index 1 for end, active, empty, index
    // 2 for end, end, empty, and index 0 when nothing is done. The take button and the go-to
    // button exclude each other, depending on whether that task's reward waits.
    const std::vector<Case> cases = {
        {"the current task's reward waits", {"end", "active", ""}, 1, "meta6_reward_get", true, false},
        {"the current task is on its island", {"end", "end", ""}, 2, "meta6_reward_brief", false, true},
        {"nothing done yet", {"", "", ""}, 0, "meta6_reward_brief", false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        ASSERT_NE(Event(test.Statuses), nullptr);
        StoryOfferMeta6Window* window = Open();
        ASSERT_NE(window, nullptr);
        auto* rewards = dynamic_cast<Meta6WindowPageRewards*>(window->tabs[1].page.Get());
        ASSERT_NE(rewards, nullptr);
        // The window opens on the main page, so the caption is still empty. It has to be read
        // before the tab click to show that the page is filled when it appears.
        EXPECT_EQ(Text(rewards->rewardCaption), "") << "filled when shown";
        Click(window->tabs[1].buttonTab);
        Frames(30);
        EXPECT_EQ(rewards->snapScroller->CurrentPage(), test.Selected);
        // The scroller's page counts from 0 and the text key from 1, so page 2 must show
        // meta6_item3.
        EXPECT_NE(Text(rewards->rewardCaption).find("meta6_item" + std::to_string(test.Selected + 1)), std::string::npos)
            << Text(rewards->rewardCaption);
        EXPECT_NE(Text(rewards->rewardDesc2).find(test.Desc2), std::string::npos) << Text(rewards->rewardDesc2);
        EXPECT_EQ(Shown(&rewards->takeRewardButton->GetGameObject()), test.Take);
        EXPECT_EQ(Shown(&rewards->goToButton->GetGameObject()), test.GoTo);
        CloseAll();
    }
}

TEST_F(StoryOfferMeta6WindowTest, TakingTheWaitingRewardEndsItsTaskOnTheServer)
{
    auto offer = Event({"end", "active", ""});
    ASSERT_NE(offer, nullptr);
    StoryOfferMeta6Window* window = Open();
    ASSERT_NE(window, nullptr);
    auto* rewards = dynamic_cast<Meta6WindowPageRewards*>(window->tabs[1].page.Get());
    Click(window->tabs[1].buttonTab);
    Frames(30);
    Click(rewards->takeRewardButton);
    Frames(20);
    EXPECT_EQ(Windows->GetOpenWindow<StoryOfferMeta6Window>(), nullptr) << "the windows close first";
    // Counted and not merely looked for, so that a request sent twice for one click would fail
    // too.
    EXPECT_EQ(QueuedCount("story_action_task_end"), 1);
}

TEST_F(StoryOfferMeta6WindowTest, ARewardItemShowsWhetherItsRewardIsLockedWaitingOrTaken)
{
    struct Case {
        const char* Status;
        bool Locked, Checked, Help;
        std::string Icon;
    };
    // A locked reward uses a picture of its own, reward_1b, and the other two states share
    // reward_1. The waiting state carries neither padlock nor check mark. Help is offered until
    // the reward has been taken.
    const std::vector<Case> cases = {
        {"", true, false, true, "img/meta6/rewards/reward_1b"},
        {"active", false, false, true, "img/meta6/rewards/reward_1"},
        {"end", false, true, false, "img/meta6/rewards/reward_1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string("status '") + test.Status + "'");
        // The second task stays empty in all rows. It makes the list two items long, while the
        // checks below look at the first item alone.
        ASSERT_NE(Event({test.Status, ""}), nullptr);
        StoryOfferMeta6Window* window = Open();
        ASSERT_NE(window, nullptr);
        auto* rewards = dynamic_cast<Meta6WindowPageRewards*>(window->tabs[1].page.Get());
        ASSERT_EQ(rewards->RewardItems.size(), 2U);
        const Meta6RewardItem* item = rewards->RewardItems.front().Get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->lockIcon->ActiveSelf(), test.Locked);
        EXPECT_EQ(item->lockedPodium->ActiveSelf(), test.Locked);
        // The two podiums replace each other, so exactly one of them is active in each state.
        EXPECT_EQ(item->unlockedPodium->ActiveSelf(), !test.Locked);
        EXPECT_EQ(item->checkIcon->ActiveSelf(), test.Checked);
        EXPECT_EQ(item->helpButton->GetGameObject().ActiveSelf(), test.Help);
        EXPECT_EQ(item->IconPath(), test.Icon);
        if (test.Locked) {
            // Measured for the locked row alone, where the padlock is on screen. It may overlap
            // the picture's edge but not its middle half.
            EXPECT_FALSE(CoversMiddle(*item->lockIcon, item->itemIcon->GetGameObject()))
                << "the padlock hides the reward's picture and its name";
        }
        CloseAll();
    }
}

TEST_F(StoryOfferMeta6WindowTest, TheStageAdvanceOpensTheNextFigureUnlessAllAreComplete)
{
    auto offer = Event({"end", "active", ""});
    StoryOfferMeta6Window* window = Open();
    ASSERT_NE(window, nullptr);
    Meta6WindowPageMain* page = window->pageMain.Get();
    bool done = false;
    window->MoveTo(2).Done([&done] { done = true; });
    Frames(2);
    // Input has to be locked while the figures move, and the lock must be gone again once the
    // promise has resolved, which is checked after the loop.
    EXPECT_TRUE(Game::Locker->IsLocked()) << "locked while the figures move";
    EXPECT_FALSE(Shown(page->rewardAlarm));
    // At most 400 frames are stepped, so an advance that never finishes fails at the ASSERT below
    // and does not hang the run.
    for (int guard = 0; guard < 400 && !done; ++guard) {
        Frames(1);
        // The stage's chapter speaks before the strip moves on.
        if (DialogueWindow* line = Windows->GetOpenWindow<DialogueWindow>()) {
            line->Close();
        }
    }
    ASSERT_TRUE(done);
    EXPECT_FALSE(Game::Locker->IsLocked());
    EXPECT_EQ(Poses(*page), (std::vector<std::string>{"st_2", "st_2", "st_1"}));
    EXPECT_EQ(SkeletonGraphicPlay::Current(page->progressBar.Get()), "st_2");
    // Opening the window with these statuses leaves the strip on panel 1. Panel 2 is reached
    // through the advance, which goes on to the figure it has just opened.
    EXPECT_EQ(page->snapScroller->CurrentPage(), 2) << "on to the next figure";
    // The alarm was hidden during the advance and returns after it, because the reward of task 2
    // has still not been taken.
    EXPECT_TRUE(Shown(page->rewardAlarm));
    CloseAll();

    Event({"end", "end", "end"});
    window = Open();
    page = window->pageMain.Get();
    // The flag is still true from the first advance. Without the reset the loop would end at once
    // and the ASSERT would pass before the second advance had run.
    done = false;
    // Stage 3 is the last of three, so there is no figure to open after it: the strip ends on
    // index 2 and the bar on st_3.
    window->MoveTo(3).Done([&done] { done = true; });
    for (int guard = 0; guard < 400 && !done; ++guard) {
        Frames(1);
        // The stage's chapter speaks before the strip moves on.
        if (DialogueWindow* line = Windows->GetOpenWindow<DialogueWindow>()) {
            line->Close();
        }
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(page->snapScroller->CurrentPage(), 2) << "the strip stays on the last figure";
    EXPECT_EQ(Poses(*page), (std::vector<std::string>{"st_2", "st_2", "st_2"})) << "no further figure opens";
    EXPECT_EQ(SkeletonGraphicPlay::Current(page->progressBar.Get()), "st_3");
}

TEST_F(StoryOfferMeta6WindowTest, TheHelpButtonOpensTheFrameTutorWhoseLampsPulse)
{
    ASSERT_NE(Event({"active", ""}), nullptr);
    StoryOfferMeta6Window* window = Open();
    ASSERT_NE(window, nullptr);
    Click(window->helpButton);
    Frames(2);
    auto* tutor = Windows->GetOpenWindow<Meta6FrameTutor>();
    ASSERT_NE(tutor, nullptr);
    engine::GameObject* lamps = WindowLayout::Node(tutor->GetGameObject(), "lamps");
    ASSERT_NE(lamps, nullptr);
    // An empty list would let the loop below pass without checking a single lamp.
    ASSERT_FALSE(lamps->Children().empty());
    for (const engine::GameObject* node : lamps->Children()) {
        const auto* lamp = node->GetComponent<Meta6FrameLamp>();
        ASSERT_NE(lamp, nullptr) << node->Name();
        ASSERT_TRUE(lamp->shine);
        // No frame runs between the last update and this reading, so the time is the one the lamps
        // were last drawn with. The shift is taken from the lamp itself, so lamps with different
        // shifts are each held to their own phase.
        EXPECT_NEAR(lamp->shine->GetColor().a,
            Meta6FrameLamp::Alpha(static_cast<float>(engine::Time::Now()), lamp->shift), 1e-3)
            << node->Name() << " follows the pulse";
    }
}

// Needs no window or user data, as Alpha() takes the time and the shift as plain numbers.
TEST(Meta6FrameLampTest, TheShinePulsesFromDarkToLitAndBack)
{
    struct Case {
        float Seconds, Shift, Alpha;
    };
    // The shift is the time from dark to lit, so the whole pulse lasts twice as long. With shift 1
    // the shine is dark at 0, full at 1 and dark again at 2. With shift 1.5, 0.75 seconds is half
    // of the way up and gives 0.5, and 4.5 seconds is three shifts, an odd number, so the shine is
    // full again.
    for (const Case& test : std::vector<Case>{{0, 1, 0}, {1, 1, 1}, {2, 1, 0}, {0.75f, 1.5f, 0.5f}, {4.5f, 1.5f, 1}}) {
        EXPECT_NEAR(Meta6FrameLamp::Alpha(test.Seconds, test.Shift), test.Alpha, 1e-5) << test.Seconds << " / " << test.Shift;
    }
}

} // namespace
