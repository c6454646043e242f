// The fourth meta event window's template as the player sees it: the tab that
// shows takes the camp tab's look, the camp bar fills by the step it stands
// at, the tortoise's help bubble tells the tortoise's description, and the
// camp's items and people hold the pose of the stored step.

#include "game/UI/Screens/StoryOffers/StoryOfferWindowFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Offers/Meta4/Meta4CampProgress.h"
#include "UI/Screens/Offers/Meta4/Meta4CampScroll.h"
#include "UI/Screens/Offers/Meta4/Meta4Trainer.h"
#include "UI/Screens/Offers/Meta4/Meta4Tabs.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta4RewardWindow.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta4Window.h"
#include "UI/Utils/SkeletonGraphicPlay.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Opens the fourth meta event's window at a chosen step and compares what is drawn: tab colours,
// font size, the width of the bar's fill, the bubble's text and the names of the playing
// animations. Open() puts the offer in place, stores the step, creates the window and runs five
// frames, so the tests start from a window that has already been laid out. The task statuses and
// the stored step are separate inputs and have to be chosen to match. The tests close their
// windows themselves through CloseAll().
constexpr int META4_LOOK_OFFER = 1577;

class StoryOfferMeta4WindowTemplateTest : public test::StoryOfferWindowFixture {
protected:
    StoryOfferMeta4Window& Open(const std::vector<std::string>& statuses, Meta4State state)
    {
        PutOffer<UserStoryOfferTortoise>(META4_LOOK_OFFER, "tortoise", Tasks(statuses));
        UserStoryOfferTortoise::SaveState(state);
        StoryOfferMeta4Window* window = StoryOfferMeta4Window::Of();
        EXPECT_NE(window, nullptr);
        Frames(5);
        return *window;
    }
    void CloseAll() { CloseOpen<StoryOfferMeta4Window, StoryOfferMeta4RewardWindow, CarouselHelpWindow, DialogueWindow>(); }
    // Compares red, green and blue within 0.001 each and leaves alpha out, so two colours that
    // differ in alpha alone count as the same.
    static bool SameColor(engine::Color a, engine::Color b)
    {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
    }
    // What the node's skeleton plays now; empty when it has no animations.
    static std::string Pose(const SpineSkeletonGraphicAnimationController* animated)
    {
        return animated != nullptr ? SkeletonGraphicPlay::Current(animated->GetComponent<engine::SkeletonGraphic>()) : std::string();
    }
};

TEST_F(StoryOfferMeta4WindowTemplateTest, TheShownTabTakesTheCampTabsLookAndKeepsItThroughAPress)
{
    StoryOfferMeta4Window& window = Open({"end", "end", "active", "", ""}, Meta4State::Task3Reward);
    ASSERT_NE(window.tabs, nullptr);
    ASSERT_FALSE(window.tabs->IsCampTab());
    // The two looks are swapped while the reward tab shows: the reward tab wears campLook and the
    // camp tab wears rewardLook. The look goes with being shown, not with a particular tab.
    const engine::Color campLook{1, 0.85f, 0.4f, 1};
    const engine::Color rewardLook{0.8f, 0.75f, 0.65f, 1};
    EXPECT_TRUE(SameColor(window.tabs->rewardTab->GetColor(), campLook)) << "the reward tab shows, in the camp tab's colour";
    EXPECT_TRUE(SameColor(window.tabs->campTab->GetColor(), rewardLook));
    EXPECT_FLOAT_EQ(window.tabs->rewardText->FontSize(), 32);

    // A tap on the locked camp tab tints it while pressed, then leaves the look as it was.
    window.tabs->campButton->StartColorAnim(window.tabs->campButton->PressedColor);
    // Thirty frames give the pressed tint time to reach the tab before the release is tested.
    Frames(30);
    window.tabs->campButton->FadeToNormal();
    Frames(2);
    // The release must bring back the colour given by the swap. Falling back to the camp tab's own
    // colour would make the hidden tab look like the shown one.
    EXPECT_TRUE(SameColor(window.tabs->campTab->GetColor(), rewardLook));
    EXPECT_TRUE(SameColor(window.tabs->campText->GetColor(), {0.45f, 0.4f, 0.35f, 1})) << "the text is not tinted white";
    CloseAll();
}

TEST_F(StoryOfferMeta4WindowTemplateTest, TheCampBarFillsTheShareOfItsStepAndTheHelpBubbleTellsTheTortoise)
{
    StoryOfferMeta4Window& window = Open({"end", "end", "", "", ""}, Meta4State::Task3OnIsland);
    Meta4CampProgress* progress = window.campProgress;
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(progress->progress.Get(), nullptr);
    // Two of the five tasks are at "end", which gives 2 / 5 = 0.4.
    EXPECT_FLOAT_EQ(progress->progress->Value(), 0.4f);
    const engine::RectTransform* fill = progress->progress->FillRect();
    ASSERT_NE(fill, nullptr);
    // The value alone does not prove that anything is drawn to scale, so the fill's width is
    // measured against the bar's: a bar 300 wide needs a fill of 120, give or take 1.
    const float bar = engine::RectTransform::Ensure(progress->progress->GetGameObject()).LocalRect().width;
    EXPECT_NEAR(fill->LocalRect().width, 0.4f * bar, 1.0f) << "two of five steps done";

    ASSERT_NE(progress->helpButton, nullptr);
    // The bubble is checked after this click and two more frames, when it has to be active
    // together with its parents.
    progress->helpButton->onClick().OnNext(engine::Unit{});
    Frames(2);
    ASSERT_NE(progress->infoBubble, nullptr);
    EXPECT_TRUE(progress->infoBubble->ActiveInHierarchy());
    const engine::Text* said = progress->infoBubble->GetComponentInChildren<engine::Text>(true);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->GetText(), "meta4_desc6");
    CloseAll();
}

TEST_F(StoryOfferMeta4WindowTemplateTest, TheCampItemsAndTheTrainerHoldThePoseOfTheStoredStep)
{
    struct Case {
        std::vector<std::string> Statuses;
        Meta4State State;
        std::vector<std::string> Items;
        std::string Trainer;
    };
    // Items are listed in task order. At Task3OnIsland the third item holds st_2 and the two after
    // it st_1. At Task4Reward the third has moved to st_3, the fourth is at st_3 with its reward
    // still waiting, and the fifth stays at st_1. The second item ends on st_4 where the others
    // end on st_3.
    const std::vector<Case> cases = {
        {{"end", "end", "", "", ""}, Meta4State::Task3OnIsland, {"st_3", "st_4", "st_2", "st_1", "st_1"}, "idle_1"},
        {{"end", "end", "end", "active", ""}, Meta4State::Task4Reward, {"st_3", "st_4", "st_3", "st_3", "st_1"}, "idle_3"},
    };
    for (const Case& c : cases) {
        // The reference is good for this round only, because CloseAll() closes the window at the
        // end of the loop body.
        StoryOfferMeta4Window& window = Open(c.Statuses, c.State);
        ASSERT_NE(window.campScroll, nullptr);
        std::vector<std::string> items;
        for (const auto& item : window.campScroll->items) {
            // An item without an animation controller adds an empty string, so it shows up as a
            // mismatch at its own place and the later items do not shift.
            items.push_back(Pose(item.Get()));
        }
        EXPECT_EQ(items, c.Items) << static_cast<int>(c.State);
        ASSERT_NE(window.trainer, nullptr);
        EXPECT_EQ(Pose(window.trainer->trainer.Get()), c.Trainer) << static_cast<int>(c.State);
        CloseAll();
    }
}

} // namespace
