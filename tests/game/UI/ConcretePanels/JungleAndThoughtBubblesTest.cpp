// The jungle count bubble's two states and its owner's events, the thought
// cloud's in and out, the cote's advert bubble reported once per advert point
// as it comes into view, and a panel mirrored with its object.

#include "game/UI/ConcretePanels/StoryBubblesFixture.h"

#include "UI/ConcretePanels/BubbleItemCount.h"
#include "UI/ConcretePanels/BubbleThoughts.h"
#include "UI/ConcretePanels/DoubleItemAdPanel.h"
#include "UI/ConcretePanels/UiPanelRotatorWithObject.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"

#include "engine/core/Unit.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds to the story fixture a hand-built jungle bubble, a filter over the queued commands and a
// camera move. Frame counts in these tests stand for time at 0.02 s a frame: 5 frames are 0.1 s
// and 12 are 0.24 s.
class JungleAndThoughtBubblesTest : public test::StoryBubblesFixture {
protected:
    // A jungle bubble as its template lays it out: a canvas, a scaled group
    // with the click, and the crossed-out count.
    BubbleItemCount& JungleBubble(MapObject& obj)
    {
        auto& root = engine::GameObject::Create("jungle bubble", &obj.GetGameObject());
        engine::RectTransform::Ensure(root).SetSizeDelta({120, 120});
        root.AddComponent<engine::Canvas>();
        auto& group = engine::GameObject::Create("group", &root);
        engine::RectTransform::Ensure(group);
        auto& crossed = engine::GameObject::Create("crossed", &group);
        engine::RectTransform::Ensure(crossed);
        auto& bubble = root.AddComponent<BubbleItemCount>();
        // The parts are assigned before Init, because Init already works on them: when it returns,
        // the group is at zero scale and zero alpha, ready to grow.
        bubble.canvasGroup = &group.AddComponent<engine::CanvasGroup>();
        bubble.clickImage = &group.AddComponent<BasicButton>();
        bubble.crossedItemCount = &crossed.AddComponent<ItemCountView>();
        bubble.Init(&obj);
        return bubble;
    }
    std::vector<engine::json::Value> BubbleSeenLogs() const
    {
        std::vector<engine::json::Value> seen;
        for (const engine::json::Value& command : Queued) {
            // A command without an "act" reads as the empty default and is left out instead of
            // raising an error.
            if (command.value("act", "") == "ad_bubble_seen") {
                seen.push_back(command);
            }
        }
        return seen;
    }
    // Moves the camera by `shift` from the object and lets the change reach the panels.
    void LookAt(MapObject& obj, engine::Vector3 shift)
    {
        engine::Vector3 at = obj.GetTransform().Position();
        // Only x and y of the shift count; the camera keeps its own z, so the distance to the
        // scene does not change.
        View->SetCameraPosition({at.x + shift.x, at.y + shift.y, View->Camera()->GetTransform().Position().z}, true);
        Frame();
    }
};

TEST_F(JungleAndThoughtBubblesTest, AJungleBubbleGrowsIntoItsStateAndTheActiveOneDrawsOnTop)
{
    BubbleItemCount& bubble = JungleBubble(Shown(1));
    engine::CanvasGroup& group = *bubble.canvasGroup;
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(group.GetTransform().LocalScale().x, 0.0f);
    // 0.24 s is enough for the growth to end. The inactive state rests at scale 0.8, alpha 0.6 and
    // sorting order 150; the active one at 0.95, 1.0 and 151.
    Frames(12);
    EXPECT_NEAR(group.GetTransform().LocalScale().x, 0.8f, 1e-4f);
    EXPECT_NEAR(group.Alpha(), 0.6f, 1e-4f);
    EXPECT_EQ(bubble.GetCanvas()->SortingOrder(), 150);
    EXPECT_FALSE(bubble.crossedItemCount->GetGameObject().ActiveSelf());

    bubble.SetIsActiveBubble(true);
    // The order switches at once, while scale and alpha take frames to follow, so the active
    // bubble is on top from the start of its growth.
    EXPECT_EQ(bubble.GetCanvas()->SortingOrder(), 151);
    EXPECT_FALSE(bubble.crossedItemCount->GetGameObject().ActiveSelf()) << "no crossed count was set";
    Frames(5);
    EXPECT_GT(group.GetTransform().LocalScale().x, 0.8f);
    EXPECT_LT(group.GetTransform().LocalScale().x, 0.95f) << "still growing after 0.1 s";
    Frames(7);
    EXPECT_NEAR(group.GetTransform().LocalScale().x, 0.95f, 1e-4f);
    EXPECT_NEAR(group.Alpha(), 1.0f, 1e-4f);

    bubble.SetCrossedCount(ItemCount(EGG, 2));
    // The crossed count needs both conditions, an active bubble and a count that was set. Setting
    // the count last must therefore reveal it without another state change.
    EXPECT_TRUE(bubble.crossedItemCount->GetGameObject().ActiveSelf());
    bubble.SetIsActiveBubble(false);
    EXPECT_FALSE(bubble.crossedItemCount->GetGameObject().ActiveSelf());
}

TEST_F(JungleAndThoughtBubblesTest, AJungleBubbleTellsItsOwnerOfClicksAndOfItsCloseOnce)
{
    BubbleItemCount& bubble = JungleBubble(Shown(1));
    std::vector<std::string> heard;
    // The sender is compared with the bubble itself, so an event raised with a wrong pointer shows
    // up in the list as a different word.
    bubble.OnClickBubble.Add([&heard, &bubble](BubbleItemCount* sender) {
        heard.push_back(sender == &bubble ? "click" : "click from another");
    });
    bubble.OnCloseBubble.Add([&heard](BubbleItemCount*) { heard.push_back("close"); });
    bubble.clickImage->onClick().OnNext(engine::Unit{});
    const engine::Handle<BubbleItemCount> alive(&bubble);
    bubble.Close();
    // The second call comes before any frame has passed, while the bubble still exists, so it
    // really tests that a repeated close stays silent.
    bubble.Close();
    Frame();
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_EQ(heard, (std::vector<std::string>{"click", "close"}));
}

TEST_F(JungleAndThoughtBubblesTest, TheThoughtCloudFadesItsTextInAndGoesOnlyAfterItsOutAnimation)
{
    BubbleThoughts* bubble = BubbleThoughts::SpawnPanel(Shown(1), "Where is my hat?");
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->skeletonGraphic->GetAnimationState(), nullptr) << "the template carries the cloud's skeleton";
    engine::Text& text = *bubble->thoughtsTextField;
    EXPECT_EQ(text.GetText(), "Where is my hat?");
    EXPECT_EQ(bubble->skeletonGraphic->GetAnimationState()->GetCurrent(0)->AnimationName(), "in");
    EXPECT_EQ(bubble->skeletonGraphic->GetSkeleton()->FindSlot("2")->Attachment, "");
    // 20 frames are 0.4 s, still inside the wait. The 60 that follow bring the total to 1.6 s,
    // which covers the rest of the wait and the fade.
    Frames(20);
    EXPECT_EQ(text.GetColor().a, 0.0f) << "the text waits half a second";
    Frames(60);
    EXPECT_NEAR(text.GetColor().a, 1.0f, 1e-4f);

    // Taken before Close, since the raw pointer must not be used once the cloud has gone; the
    // handle can still be asked.
    const engine::Handle<BubbleThoughts> alive(bubble);
    bubble->Close();
    EXPECT_EQ(bubble->skeletonGraphic->GetAnimationState()->GetCurrent(0)->AnimationName(), "out");
    // After 0.1 s the cloud has to be alive with its text already fading; after another 0.6 s it
    // has to be gone.
    Frames(5);
    EXPECT_TRUE(alive.IsAlive()) << "the out animation plays first";
    EXPECT_LT(text.GetColor().a, 1.0f);
    Frames(30);
    EXPECT_FALSE(alive.IsAlive());
}

// It hangs under its character, outside the floating panels' canvas: without a
// canvas of its own nothing of it would be drawn.
TEST_F(JungleAndThoughtBubblesTest, TheThoughtCloudIsDrawnOnItsOwnWorldCanvasAboveItsCharacter)
{
    BubbleThoughts* bubble = BubbleThoughts::SpawnPanel(Shown(1), "Where is my hat?");
    ASSERT_NE(bubble, nullptr);
    const engine::Canvas* canvas = bubble->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::WorldSpace);
    // With the character as parent, the local position is measured from the character, so a
    // positive y below means above its origin.
    EXPECT_EQ(bubble->GetTransform().Parent(), &Shown(1).GetTransform());
    EXPECT_GT(bubble->GetTransform().LocalPosition().y, 0.0f) << "clear of the character's head";
}

TEST_F(JungleAndThoughtBubblesTest, ACloudWithoutAnimationShowsItsTextAtOnceAndStaysUntilItsOwnerClosesIt)
{
    auto& root = engine::GameObject::Create("cloud", &Shown(1).GetGameObject());
    auto& textNode = engine::GameObject::Create("text", &root);
    auto& bubble = root.AddComponent<BubbleThoughts>();
    // A bare graphic with no skeleton given to it: there is no "in" animation to wait for and no
    // "out" animation whose end could remove the cloud.
    bubble.skeletonGraphic = &root.AddComponent<engine::SkeletonGraphic>();
    bubble.thoughtsTextField = &textNode.AddComponent<engine::Text>();
    bubble.Init(&Shown(1));
    Frame();
    EXPECT_EQ(bubble.thoughtsTextField->GetColor().a, 1.0f);
    const engine::Handle<BubbleThoughts> alive(&bubble);
    bubble.Close();
    // 80 frames are 1.6 s, far beyond the 35 in which the animated cloud above disappears, so the
    // cloud is not merely slow to go.
    Frames(80);
    EXPECT_TRUE(alive.IsAlive());
    // The qualified name bypasses the cloud's own Close and runs the base version directly, which
    // removes the panel without waiting for an animation.
    alive.Get()->UiPanelBase::Close();
    Frame();
    EXPECT_FALSE(alive.IsAlive());
}

TEST_F(JungleAndThoughtBubblesTest, TheCoteAdvertIsReportedOncePerAdvertPointWhenItComesIntoView)
{
    auto spawn = Manager->SpawnDoubleItemAdPanel(Shown(1));
    for (int frame = 0; frame < 5 && spawn.IsPending(); ++frame) {
        Frame();
    }
    ASSERT_TRUE(spawn.IsResolved());
    auto* panel = dynamic_cast<DoubleItemAdPanel*>(spawn.Result().Get());
    ASSERT_NE(panel, nullptr);
    Frame();
    const engine::Vector3 far{40.0f, 40.0f, 0.0f};
    // The camera leaves before the advert is shown, so a report can come only from a later move
    // back into view.
    LookAt(Shown(1), far);
    panel->ShowAd(7);
    EXPECT_TRUE(panel->_adImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->_firstItemImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->_secondItemImage->GetGameObject().ActiveSelf());
    LookAt(Shown(1), far);
    EXPECT_TRUE(BubbleSeenLogs().empty()) << "out of view";

    // In, out and in again makes two entries into view for one advert point, yet one report is
    // expected.
    LookAt(Shown(1), {});
    LookAt(Shown(1), far);
    LookAt(Shown(1), {});
    const std::vector<engine::json::Value> seen = BubbleSeenLogs();
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0]["data"]["place"], "animal_food");
    EXPECT_EQ(seen[0]["data"]["ad_id"], 7);
    EXPECT_EQ(seen[0]["data"]["obj_id"], 1);
    EXPECT_EQ(seen[0]["data"]["entity_id"], 100);

    // Showing the same point again must not arm the report anew, so a further entry leaves the
    // count at 1. Point 8 below does arm it, and its report is appended as the second entry.
    panel->ShowAd(7);
    LookAt(Shown(1), far);
    LookAt(Shown(1), {});
    EXPECT_EQ(BubbleSeenLogs().size(), 1U) << "the same point again";
    panel->ShowAd(8);
    LookAt(Shown(1), far);
    LookAt(Shown(1), {});
    ASSERT_EQ(BubbleSeenLogs().size(), 2U);
    EXPECT_EQ(BubbleSeenLogs()[1]["data"]["ad_id"], 8);

    panel->ShowFirstItem();
    EXPECT_TRUE(panel->_firstItemImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->_adImage->GetGameObject().ActiveSelf());
}

TEST_F(JungleAndThoughtBubblesTest, ARotatedPanelTakesTheOtherSignWhileItsObjectIsMirrored)
{
    // The rotator may join a panel that already has its object or one that gets it later. Both
    // orders have to end with the rotator following the object's mirroring.
    for (const bool boundFirst : {true, false}) {
        MapObject& obj = Shown(boundFirst ? 1 : 2);
        auto& root = engine::GameObject::Create("rotated", &obj.GetGameObject());
        // Starting from -1 shows that the sign is flipped relative to the panel's own scale: -1
        // turns positive while the object is mirrored and negative again afterwards. A rotator
        // that simply forced a negative sign for mirrored objects would fail here.
        root.GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
        auto& panel = root.AddComponent<UiPanelBase>();
        if (boundFirst) {
            panel.Init(&obj);
        }
        root.AddComponent<UiPanelRotatorWithObject>();
        if (!boundFirst) {
            panel.Init(&obj);
        }
        EXPECT_LT(root.GetTransform().LocalScale().x, 0.0f) << boundFirst;
        obj.SetIsRotated(true);
        EXPECT_GT(root.GetTransform().LocalScale().x, 0.0f) << boundFirst;
        EXPECT_EQ(root.GetTransform().LocalScale().y, 1.0f);
        obj.SetIsRotated(false);
        EXPECT_LT(root.GetTransform().LocalScale().x, 0.0f) << boundFirst;
    }
}

} // namespace
