// The swiping finger: where it starts, its 1 s drag with the pictures fading
// out, the 1 s pause, and the next drag from the start again.

#include "game/SceneUiFixture.h"

#include "Tutors/TutorFinger.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class TutorFingerTest : public SceneUiFixture {
protected:
    static TutorFinger* Made(const engine::Promise<engine::Handle<TutorFinger>>& promise)
    {
        TutorFinger* made = nullptr;
        promise.Done([&made](const engine::Handle<TutorFinger>& finger) { made = finger.Get(); });
        return made;
    }
};

TEST_F(TutorFingerTest, TheFingerDragsToItsDestinationThenPausesAndStartsOver)
{
    auto& parent = engine::GameObject::Create("seed");
    parent.GetTransform().SetPosition({10, 20, 0});
    TutorFinger* finger = Made(TutorFinger::CreateTutorFinger(parent, {110, 20, 0}, nullptr, {}, false));
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->GetTransform().Position(), (engine::Vector3{10, 20, 0})) << "a zero start keeps its place";
    EXPECT_EQ(finger->DefaultPosition(), (engine::Vector3{10, 20, 0}));

    Frames(10, 0.1f);
    EXPECT_NEAR(finger->movableRectTransform->Position().x, 110.0f, 0.5f) << "at the destination after 1 s";
    EXPECT_NEAR(finger->itemIcon->GetColor().a, 0.0f, 0.01f);
    EXPECT_NEAR(finger->fingerIcon->GetColor().a, 0.0f, 0.01f);
    Frames(10, 0.1f);
    Frame(0.01f);
    EXPECT_LT(finger->movableRectTransform->Position().x, 20.0f) << "after the 1 s pause it starts over";
    EXPECT_GT(finger->itemIcon->GetColor().a, 0.9f);

    auto& other = engine::GameObject::Create("tool");
    TutorFinger* placed = Made(TutorFinger::CreateTutorFinger(other, {0, 0, 0}, nullptr, {50, 60, 0}, true));
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetTransform().Position(), (engine::Vector3{50, 60, 0}));
    placed->Close();
    Frame();
    EXPECT_EQ(other.Find(TutorFinger::FINGER_NAME), nullptr);
}

// A panel moves and grows with the camera after its finger was set up: the
// finger, drawn on the panel, takes the drag's end along with it.
TEST_F(TutorFingerTest, TheDragsEndMovesAndGrowsWithTheFingersPanel)
{
    auto& panel = engine::GameObject::Create("panel");
    panel.GetTransform().SetPosition({10, 20, 0});
    TutorFinger* finger = Made(TutorFinger::CreateTutorFinger(panel, {110, 20, 0}, nullptr, {}, false));
    ASSERT_NE(finger, nullptr);
    panel.GetTransform().SetPosition({60, 20, 0});
    panel.GetTransform().SetLocalScale({2, 2, 2});

    Frames(20, 0.1f);
    Frame(0.01f);
    EXPECT_NEAR(finger->movableRectTransform->Position().x, 60.0f, 5.0f) << "the next drag starts on the panel's new place";
    Frames(10, 0.1f);
    EXPECT_NEAR(finger->movableRectTransform->Position().x, 260.0f, 1.0f) << "and ends as far off as the panel grew";
}

// A finger a player cannot see shows no gesture: its resource draws the
// finger and the dragged item, which looks like what the player is to drag.
TEST_F(TutorFingerTest, TheFingerDrawsItselfAndTheItemItDrags)
{
    auto& tool = engine::GameObject::Create("repair");
    auto& drawn = tool.AddComponent<engine::Image>();
    drawn.SetColor({0.55f, 0.36f, 0.2f, 1});
    TutorFinger* finger = Made(TutorFinger::CreateTutorFinger(tool, {0, -100, 0}, &drawn, {}, false));
    ASSERT_NE(finger, nullptr);
    for (const engine::Image* picture : {finger->itemIcon.Get(), finger->fingerIcon.Get()}) {
        ASSERT_NE(picture, nullptr);
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&picture->GetGameObject().GetTransform());
        ASSERT_NE(rect, nullptr);
        EXPECT_GT(rect->SizeDelta().x, 0.0f) << picture->GetGameObject().Name();
        EXPECT_GT(rect->SizeDelta().y, 0.0f) << picture->GetGameObject().Name();
        EXPECT_FALSE(picture->RaycastTarget()) << "the dragged element under it takes the drag";
        EXPECT_EQ(&picture->GetGameObject().GetTransform().Parent()->GetGameObject(), &finger->movableRectTransform->GetGameObject())
            << "it moves with the finger";
    }
    EXPECT_EQ(finger->itemIcon->GetColor(), drawn.GetColor()) << "an item without a picture is dragged in its colour";
    const engine::Color skin = finger->fingerIcon->GetColor();
    EXPECT_NE(skin, drawn.GetColor()) << "the finger stands apart from the item";
    Frames(20, 0.1f);
    Frame(0.01f);
    // Each drag starts again with either picture in its own colour.
    for (const auto& [picture, colour] : {std::pair{finger->fingerIcon.Get(), skin}, std::pair{finger->itemIcon.Get(), drawn.GetColor()}}) {
        const engine::Color now = picture->GetColor();
        EXPECT_EQ((engine::Color{now.r, now.g, now.b, 1}), (engine::Color{colour.r, colour.g, colour.b, 1})) << picture->GetGameObject().Name();
        EXPECT_GT(now.a, 0.9f) << picture->GetGameObject().Name();
    }
}

// The finger is drawn in its own colour whatever it drags: an item drawn
// green, or one whose art did not load and is left transparent, neither tints
// nor hides it, at the start and on every later loop.
TEST_F(TutorFingerTest, TheFingerKeepsItsOwnColourWhateverItemItDrags)
{
    const engine::Color fingerColour = [this] {
        auto& bare = engine::GameObject::Create("bare");
        TutorFinger* plain = Made(TutorFinger::CreateTutorFinger(bare, {0, -100, 0}, nullptr, {}, false));
        return plain != nullptr && plain->fingerIcon ? plain->fingerIcon->GetColor() : engine::Color{};
    }();
    ASSERT_GT(fingerColour.a, 0.9f);
    const struct {
        const char* item;
        engine::Color drawn;
    } cases[] = {{"green tool", {0.2f, 0.6f, 0.2f, 1}}, {"art not loaded", {1, 1, 1, 0}}};
    for (const auto& c : cases) {
        auto& tool = engine::GameObject::Create(c.item);
        auto& drawn = tool.AddComponent<engine::Image>();
        drawn.SetColor(c.drawn);
        TutorFinger* finger = Made(TutorFinger::CreateTutorFinger(tool, {0, -100, 0}, &drawn, {}, false));
        ASSERT_NE(finger, nullptr) << c.item;
        EXPECT_EQ(finger->fingerIcon->GetColor(), fingerColour) << c.item;
        Frames(20, 0.1f);
        Frame(0.01f);
        const engine::Color again = finger->fingerIcon->GetColor();
        EXPECT_NEAR(again.r, fingerColour.r, 0.01f) << c.item << ": the next loop";
        EXPECT_NEAR(again.g, fingerColour.g, 0.01f) << c.item;
        EXPECT_NEAR(again.b, fingerColour.b, 0.01f) << c.item;
        EXPECT_GT(again.a, 0.9f) << c.item;
    }
}

} // namespace
