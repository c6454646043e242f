// Bubbles over map objects owned by their spawner: the icon bubble's click
// and jump, the build bubble's and content panel's handlers gone with the
// panel whatever went first, and closing a panel on a press outside it.

#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "UI/ConcretePanels/BubbleBuildPanel.h"
#include "UI/ConcretePanels/BubbleIcon.h"
#include "UI/ConcretePanels/ContentPanel.h"
#include "UI/ConcretePanels/UiPanelCloserWhenOutsideClickComponent.h"
#include "UI/ControlElements/BasicButton.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

// Panels come from two sources here: the manager's spawn calls, which use the real templates, and
// Made, which builds a bare panel directly under the object.
class BubblesTest : public test::FloatingPanelsFixture {
protected:
    BubbleIcon* IconBubble(MapObject& obj)
    {
        // The cast gives null when the spawn fails or yields another panel type, so callers assert
        // on the result before using it.
        return dynamic_cast<BubbleIcon*>(
            Manager->SpawnConcretePanel(obj, ConcretePanelType::BubbleIcon, FloatingPanelsManager::CONCRETE_HEIGHT));
    }
    template <class P>
    P* Made(MapObject& obj, const std::string& name)
    {
        // The rect and the canvas group are in place before the panel is added and bound, so Init
        // and the alpha handler can find them on the node. A test that needs the panel in the
        // object's UiPanels puts it there itself.
        auto& node = engine::GameObject::Create(name, &obj.GetGameObject());
        engine::RectTransform::Ensure(node).SetSizeDelta({100, 100});
        node.AddComponent<engine::CanvasGroup>();
        auto& panel = node.AddComponent<P>();
        panel.Init(&obj);
        return &panel;
    }
};

TEST_F(BubblesTest, AnIconBubbleStartsWithoutIconAndItsButtonRunsTheActionSetAfterInit)
{
    BubbleIcon* bubble = IconBubble(Shown(1));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->Icon()->GetColor().a, 0.0f);
    int clicks = 0;
    bubble->Init([&clicks] { ++clicks; });
    bubble->btn->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(clicks, 1);
    // Init has two overloads: one takes the click action, the other binds the map object. Binding
    // must come first, because it drops an action set earlier.
    bubble->Init(&Shown(1));
    bubble->btn->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(clicks, 1) << "a new binding clears the action";
    bubble->SetIconVisible(true);
    EXPECT_EQ(bubble->Icon()->GetColor().a, 1.0f);
}

TEST_F(BubblesTest, ASecondJumpKeepsTheFirstAndTheJumpGoesOnForEver)
{
    BubbleIcon* bubble = IconBubble(Shown(1));
    Frame();
    engine::RectTransform& content = *bubble->innerContent;
    // Read after a frame and before the jump begins, so that the peak below is a pure offset from
    // the resting height.
    const float rest = content.LocalPosition().y;
    bubble->SetJumpingAnimation(0.5f, 10.0f);
    bubble->SetJumpingAnimation(0.2f, 50.0f);
    float highest = rest;
    for (int frame = 0; frame < 200; ++frame) {
        Frame();
        highest = std::max(highest, content.LocalPosition().y);
    }
    // Had the second call won, the peak would be near 50; had the two added up, near 60.
    EXPECT_NEAR(highest - rest, 10.0f, 0.05f);
    EXPECT_TRUE(bubble->IsJumping());
}

TEST_F(BubblesTest, TheBuildBubbleStopsListeningToTheItemsWhenItGoesEvenAfterItsObject)
{
    const std::size_t before = Game::User->Items->Updated.Count();
    // Each round uses its own object, since the second round destroys the one it works on.
    for (const bool objectFirst : {false, true}) {
        auto spawn = Manager->SpawnBubbleBuildPanel(Shown(objectFirst ? 2 : 1));
        // The spawn resolves over frames. The limit of five turns a spawn that never resolves into
        // a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 5 && spawn.IsPending(); ++frame) {
            Frame();
        }
        ASSERT_TRUE(spawn.IsResolved());
        auto* bubble = dynamic_cast<BubbleBuildPanel*>(spawn.Result().Get());
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(Game::User->Items->Updated.Count(), before + 1);
        if (objectFirst) {
            engine::Object::Destroy(&Shown(2).GetGameObject());
        } else {
            bubble->Close();
        }
        // Closing and destroying take effect over the frame, so the handler count is compared only
        // after it.
        Frame();
        EXPECT_EQ(Game::User->Items->Updated.Count(), before) << objectFirst;
        // Raising the event with the panel gone would run any handler left behind on a destroyed
        // object, which the count alone might not reveal.
        Game::User->Items->Updated.Invoke();
    }
}

TEST_F(BubblesTest, AContentPanelFadesWithItsObjectAndLetsGoOfIt)
{
    MapObject& object = Shown(1);
    const std::size_t before = object.OnAlphaChangedEvent.Count();
    auto* panel = Made<ContentPanel>(object, "content");
    Frame();
    EXPECT_EQ(object.OnAlphaChangedEvent.Count(), before + 1);
    object.SetAlpha(0.4f);
    EXPECT_NEAR(panel->GetComponent<engine::CanvasGroup>()->Alpha(), 0.4f, 1e-6f);
    panel->Close();
    Frame();
    EXPECT_EQ(object.OnAlphaChangedEvent.Count(), before);
}

TEST_F(BubblesTest, TheObjectsPanelContentGoesIntoItsContentPanelAndWithoutATemplateThePanelGoes)
{
    MapObject& object = Shown(1);
    // The template builds an empty node, which is enough for the panel to have some current
    // content.
    const engine::Template star("star", [](engine::GameObject&) {});
    object.SetPanelContent(&star);
    EXPECT_FALSE(object.ContentPanel) << "no content panel among its panels";

    auto* other = Made<UiPanelBase>(object, "other");
    auto* panel = Made<ContentPanel>(object, "content");
    // The plain panel stands first on purpose: the search has to go by type and pass over it, not
    // take the first entry.
    object.UiPanels = {engine::Handle<UiPanelBase>(other), engine::Handle<UiPanelBase>(panel)};
    object.SetPanelContent(&star);
    EXPECT_EQ(object.ContentPanel.Get(), panel) << "the first content panel among its panels";
    EXPECT_NE(panel->CurrentContent(), nullptr);

    // A second handle, separate from the object's own. The object's could be empty merely because
    // it was cleared, while this one turns false only if the panel itself is gone.
    const engine::Handle<ContentPanel> kept(panel);
    object.SetPanelContent(nullptr);
    Frame();
    EXPECT_FALSE(object.ContentPanel);
    EXPECT_FALSE(kept) << "destroyed";
}

TEST_F(BubblesTest, APressOutsideThePanelClosesItAndAPressInsideKeepsIt)
{
    MapObject& object = Shown(1);
    auto* panel = Made<UiPanelBase>(object, "closable");
    panel->GetTransform().SetLocalScale({0.005f, 0.005f, 1.0f}); // half a world unit wide
    panel->GetGameObject().AddComponent<UiPanelCloserWhenOutsideClickComponent>();
    // The camera has to be moved before the centre is projected below, or the pointer would be
    // aimed at where the panel used to appear.
    View->ZoomAndMove(3.0f, panel->GetTransform().Position(), 0.0f).Done();
    Frames(2);
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 centre = camera->WorldToScreenPoint(panel->GetTransform().Position());
    Pointer.At({centre.x, centre.y});
    // A press spans two frames, one with the pointer down and one with it up, so the closer gets
    // to see both changes.
    Pointer.Down = true;
    Frame();
    Pointer.Down = false;
    Frame();
    EXPECT_FALSE(panel->IsClosing());
    // The press may destroy the panel and leave the raw pointer dangling. The handle is tested for
    // life first, and the short circuit keeps Get from being used on a dead one.
    const engine::Handle<UiPanelBase> pressed(panel);
    PressOnMap();
    EXPECT_TRUE(!pressed.IsAlive() || pressed.Get()->IsClosing()) << "closing, and perhaps already gone";
}

} // namespace
