// Pointing hands over a map object or an interface element: refused without a
// target, an interface hand drawn and fading as it goes, counted until the
// fade of their closing has ended, and the one hand the where-to-get hint keeps.

#include "game/Map/MapSceneFixture.h"
#include "game/UI/WindowsSystem/WindowsFixture.h"

#include "Map/MapObject.h"
#include "Tutors/TutorHand.h"
#include "UI/Hints/ItemWhereCanGetHintBubble.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TutorHandTest : public test::MapSceneFixture {
protected:
    TutorHandTest()
    {
        SetFarm(R"({"map":[[1,100,20,66,0],[2,100,24,66,0]]})");
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
    }

    // The hand the promise gave, or null when it was refused.
    static TutorHand* Made(const engine::Promise<engine::Handle<TutorHand>>& promise)
    {
        TutorHand* made = nullptr;
        promise.Done([&made](const engine::Handle<TutorHand>& hand) { made = hand.Get(); }, [](const std::exception_ptr&) {});
        return made;
    }
    static TutorHand* HandOver(const MapObject& object)
    {
        engine::GameObject* node = object.GetGameObject().Find(TutorHand::HAND_NAME);
        return node != nullptr ? node->GetComponent<TutorHand>() : nullptr;
    }
};

TEST_F(TutorHandTest, AHandStandsOverItsTargetAndAMissingTargetIsRefused)
{
    const int before = TutorHand::CurrentOppenedHands();
    MapObject& object = Shown(1);
    TutorHand* hand = Made(TutorHand::CreateHand(&object, 4.0f));
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(HandOver(object), hand);
    EXPECT_EQ(hand->Interval(), 4.0f);
    hand->SetOffset(1.0f, 2.0f);
    hand->SetOffset(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(hand->GetTransform().LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(hand->GetTransform().LocalPosition().y, 2.0f);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before + 1);

    EXPECT_EQ(Made(TutorHand::CreateHand(nullptr)), nullptr);
    EXPECT_EQ(Made(TutorHand::CreateHandUI(nullptr, 0.0f)), nullptr);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before + 1) << "refused hands are not counted";
}

// A hand a player cannot see points at nothing: the interface hand carries
// its picture, which fades with it and never takes a tap from its target.
TEST_F(TutorHandTest, AnInterfaceHandShowsItsPictureFadingWithItAndLeavesTapsToItsTarget)
{
    auto& button = engine::GameObject::Create("btnHome");
    TutorHand* hand = Made(TutorHand::CreateHandUI(&button.GetTransform(), 0.0f));
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(button.Find(TutorHand::HAND_NAME), &hand->GetGameObject());
    const std::vector<engine::Image*> pictures = hand->HandRect().GetGameObject().GetComponentsInChildren<engine::Image>(true);
    ASSERT_FALSE(pictures.empty()) << "the tapping part draws the hand";
    for (const engine::Image* picture : pictures) {
        EXPECT_FALSE(picture->RaycastTarget());
    }
    auto* look = hand->GetGameObject().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(look, nullptr);
    EXPECT_FLOAT_EQ(look->Alpha(), 0.0f) << "it fades in";
    Frames(6, 0.05f);
    EXPECT_FLOAT_EQ(look->Alpha(), 1.0f);
    hand->Close();
    Frame(0.1f);
    EXPECT_FLOAT_EQ(look->Alpha(), hand->Alpha());
    EXPECT_LT(look->Alpha(), 1.0f);
}

// A hand whose template the data lacks still shows a player where to tap,
// over an interface element as over a map object.
TEST_F(TutorHandTest, WithoutItsTemplateAHandStillDrawsAPictureThatFades)
{
    engine::Resources::Clear();
    const windowstest::NoWindowTemplates none;
    auto& button = engine::GameObject::Create("btnHome");
    MapObject& object = Shown(1);
    const std::vector<TutorHand*> hands = {
        Made(TutorHand::CreateHandUI(&button.GetTransform(), 0.0f)), Made(TutorHand::CreateHand(&object))};
    Frames(6, 0.05f);
    for (TutorHand* hand : hands) {
        ASSERT_NE(hand, nullptr);
        const std::vector<engine::Image*> pictures = hand->HandRect().GetGameObject().GetComponentsInChildren<engine::Image>(true);
        ASSERT_FALSE(pictures.empty()) << "the tapping part draws the hand";
        for (const engine::Image* picture : pictures) {
            EXPECT_GT(picture->GetColor().a, 0.0f);
            EXPECT_FALSE(picture->RaycastTarget()) << "its target takes the tap";
        }
        auto* look = hand->GetGameObject().GetComponent<engine::CanvasGroup>();
        ASSERT_NE(look, nullptr) << "the picture fades with the hand";
        EXPECT_FLOAT_EQ(look->Alpha(), 1.0f);
    }
}

// Over the map no interface canvas carries the hand: it brings its own, or
// the player is never shown which object to tap.
TEST_F(TutorHandTest, AMapObjectHandIsDrawnPointingAtItsObject)
{
    MapObject& object = Shown(1);
    TutorHand* hand = Made(TutorHand::CreateHand(&object));
    ASSERT_NE(hand, nullptr);
    auto* canvas = hand->GetGameObject().GetComponentInParent<engine::Canvas>(true);
    ASSERT_NE(canvas, nullptr) << "drawn";
    EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::WorldSpace);
    const std::vector<engine::Image*> pictures = hand->HandRect().GetGameObject().GetComponentsInChildren<engine::Image>(true);
    ASSERT_FALSE(pictures.empty()) << "the tapping part draws the hand";
    for (const engine::Image* picture : pictures) {
        EXPECT_FALSE(picture->RaycastTarget()) << "the object under it takes the tap";
    }
    auto* collider = object.GetGameObject().GetComponentInChildren<engine::Collider2D>();
    ASSERT_NE(collider, nullptr);
    Frames(3, 0.05f);
    const engine::Rect drawn = collider->Bounds();
    const engine::Vector3 tip = hand->HandRect().Position();
    EXPECT_NEAR(tip.x, drawn.Center().x, 0.01f);
    EXPECT_NEAR(tip.y, drawn.y + drawn.height * TutorHand::HAND_TIP_HEIGHT, 0.01f);
}

TEST_F(TutorHandTest, AClosingHandFadesOutAndCountsUntilItIsGone)
{
    const int before = TutorHand::CurrentOppenedHands();
    auto& button = engine::GameObject::Create("btnHome");
    TutorHand* hand = Made(TutorHand::CreateHandUI(&button.GetTransform(), 0.0f));
    ASSERT_NE(hand, nullptr);
    Frames(4, 0.05f);
    hand->Close();
    Frame(0.1f);
    ASSERT_NE(button.Find(TutorHand::HAND_NAME), nullptr) << "still fading";
    EXPECT_GT(hand->Alpha(), 0.0f);
    EXPECT_LT(hand->Alpha(), 1.0f);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before + 1);
    Frames(3, 0.05f);
    EXPECT_EQ(button.Find(TutorHand::HAND_NAME), nullptr);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before);
}

TEST_F(TutorHandTest, TheWhereToGetHintKeepsOneHandForAllItsBubbles)
{
    const int before = TutorHand::CurrentOppenedHands();
    MapObject& first = Shown(1);
    MapObject& second = Shown(2);
    ItemWhereCanGetHintBubble::GetTutorHandOnMapObject(&first);
    TutorHand* firstHand = ItemWhereCanGetHintBubble::LastHand();
    ASSERT_NE(firstHand, nullptr);
    EXPECT_EQ(firstHand->Interval(), 4.0f);

    ItemWhereCanGetHintBubble::GetTutorHandOnMapObject(&second);
    EXPECT_EQ(ItemWhereCanGetHintBubble::LastHand(), HandOver(second));
    EXPECT_TRUE(firstHand->IsClosing());
    Frames(20);
    EXPECT_EQ(HandOver(first), nullptr);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before + 1);

    // A refused hand leaves the kept one as it is.
    ItemWhereCanGetHintBubble::GetTutorHandOnMapObject(nullptr);
    EXPECT_EQ(ItemWhereCanGetHintBubble::LastHand(), HandOver(second));
    ItemWhereCanGetHintBubble::LastHand()->Close();
    Frames(20);
}

TEST_F(TutorHandTest, AHandFadesInTapsAndClosesItselfAfterItsInterval)
{
    auto& button = engine::GameObject::Create("btnShop");
    TutorHand* staying = Made(TutorHand::CreateHandUI(&button.GetTransform(), 0.0f));
    TutorHand* timed = Made(TutorHand::CreateHandUI(&button.GetTransform(), 2.0f));
    ASSERT_NE(staying, nullptr);
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(staying->Alpha(), 0.0f) << "made invisible";
    Frame(0.0f);
    Frames(3, 0.05f);
    EXPECT_FLOAT_EQ(staying->Alpha(), 1.0f);
    EXPECT_TRUE(staying->IsActive());
    Frames(5, 0.05f);
    EXPECT_NEAR(staying->HandRect().LocalPosition().y, -TutorHand::TAP_DEPTH, 1.0f) << "down after 0.25 s";
    Frames(9, 0.05f);
    EXPECT_NEAR(staying->HandRect().LocalPosition().y, 0.0f, 1.0f) << "one tap lasts 0.7 s";

    Frames(21, 0.05f);
    EXPECT_FALSE(timed->IsClosing()) << "1.9 s";
    Frames(3, 0.05f);
    EXPECT_TRUE(timed->IsClosing()) << "closed after 2 s";
    Frames(4, 0.05f);
    EXPECT_EQ(button.GetComponentsInChildren<TutorHand>(true).size(), 1u) << "gone 0.15 s later; the other taps on";
    EXPECT_TRUE(staying->IsActive());
}

// A hand over a button's words hides what the button does: an interface
// hand's tap ends with its fingertip just outside the element, on the side
// the hand comes from however it is turned; one its caller moved to a point
// of its own taps at that point.
TEST_F(TutorHandTest, AnInterfaceHandTapsAtItsElementsEdgeOnItsOwnSide)
{
    constexpr float gap = TutorHand::EDGE_GAP;
    const struct {
        const char* Name;
        float Turn;
        engine::Vector2 MovedTo;
        engine::Vector2 Tip;
        // Moved once it has faded in and rested at the edge, not at its making.
        bool MovedLate = false;
    } cases[] = {
        {"from above", 0.0f, {}, {0.0f, 40.0f + gap}},
        {"from below", 180.0f, {}, {0.0f, -40.0f - gap}},
        {"from the left", 90.0f, {}, {-150.0f - gap, 0.0f}},
        {"moved by its caller", 0.0f, {50.0f, 10.0f}, {50.0f, 10.0f - TutorHand::TAP_DEPTH}},
        {"moved by its caller after it started", 0.0f, {50.0f, 10.0f}, {50.0f, 10.0f - TutorHand::TAP_DEPTH}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& button = engine::GameObject::Create("btnGo");
        engine::RectTransform::Ensure(button).SetSizeDelta({300.0f, 80.0f});
        button.GetTransform().SetPosition({500.0f, 300.0f, 0.0f});
        TutorHand* hand = Made(TutorHand::CreateHandUI(&button.GetTransform(), 0.0f));
        ASSERT_NE(hand, nullptr);
        hand->GetTransform().SetLocalRotation(c.Turn);
        const auto moveIt = [&] { hand->GetTransform().SetPosition({500.0f + c.MovedTo.x, 300.0f + c.MovedTo.y, 0.0f}); };
        if (c.MovedTo != engine::Vector2{} && !c.MovedLate) {
            moveIt();
        }
        Frame(0.0f);
        if (c.MovedLate) {
            // Through a whole tap at the element's edge, then moved.
            Frames(16, 0.05f);
            moveIt();
        }
        Frames(3, 0.05f);
        Frames(5, 0.05f);
        const engine::Vector3 tip = hand->HandRect().Position();
        EXPECT_NEAR(tip.x - 500.0f, c.Tip.x, 1.0f) << "at the bottom of the tap";
        EXPECT_NEAR(tip.y - 300.0f, c.Tip.y, 1.0f) << "at the bottom of the tap";
        engine::Object::DestroyImmediate(&button);
    }
}

// A hand made on a panel, to be drawn over the panel's other children, and
// aimed at one button of it taps at that button's edge, not at the panel's
// nor at the button's middle.
TEST_F(TutorHandTest, AHandAimedFromItsPanelTapsAtItsButtonsEdge)
{
    constexpr float gap = TutorHand::EDGE_GAP;
    const struct {
        const char* Name;
        float Turn;
        bool Upturned;
        engine::Vector2 Tip;
    } cases[] = {
        {"from the right", -90.0f, false, {100.0f + 150.0f + gap, -50.0f}},
        {"upturned, from below", 0.0f, true, {100.0f, -50.0f - 40.0f - gap}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& panel = engine::GameObject::Create("Panel");
        engine::RectTransform::Ensure(panel).SetSizeDelta({800.0f, 400.0f});
        panel.GetTransform().SetPosition({500.0f, 300.0f, 0.0f});
        auto& button = engine::GameObject::Create("btnGo", &panel);
        engine::RectTransform::Ensure(button).SetSizeDelta({300.0f, 80.0f});
        button.GetTransform().SetLocalPosition({100.0f, -50.0f, 0.0f});
        TutorHand* hand = Made(TutorHand::CreateHandUI(&panel.GetTransform(), 0.0f));
        ASSERT_NE(hand, nullptr);
        hand->AimAt(button.GetTransform());
        hand->GetTransform().SetLocalRotation(c.Turn);
        if (c.Upturned) {
            hand->GetTransform().SetLocalScale({1.0f, -1.0f, 1.0f});
        }
        Frame(0.0f);
        Frames(3, 0.05f);
        Frames(5, 0.05f);
        EXPECT_EQ(hand->GetGameObject().Parent(), &panel);
        const engine::Vector3 tip = hand->HandRect().Position();
        EXPECT_NEAR(tip.x - 500.0f, c.Tip.x, 1.0f) << "at the bottom of the tap";
        EXPECT_NEAR(tip.y - 300.0f, c.Tip.y, 1.0f) << "at the bottom of the tap";
        engine::Object::DestroyImmediate(&panel);
    }
}

TEST_F(TutorHandTest, ADestroyedHandIsNotCounted)
{
    const int before = TutorHand::CurrentOppenedHands();
    MapObject& object = Shown(1);
    TutorHand* staying = Made(TutorHand::CreateHand(&object));
    ASSERT_NE(staying, nullptr);
    Frames(6, 0.05f);
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before + 1);
    engine::Object::Destroy(&staying->GetGameObject());
    Frame();
    EXPECT_EQ(TutorHand::CurrentOppenedHands(), before);
}

// The hand's picture may arrive in the frame the hand is made, so the switch waits a frame.
TEST_F(TutorHandTest, AHandsPictureLeavesTheMasksOnTheNextFrameAndAGoneHandIsLeftAlone)
{
    MapObject& object = Shown(1);
    TutorHand* hand = Made(TutorHand::CreateHand(&object));
    ASSERT_NE(hand, nullptr);
    hand->SetMaskable(false);
    auto& picture = hand->HandRect().GetGameObject().AddComponent<engine::Image>();
    EXPECT_TRUE(picture.Maskable());
    Frame();
    EXPECT_FALSE(picture.Maskable());

    hand->SetMaskable(true);
    engine::Object::Destroy(&hand->GetGameObject());
    Frames(2);
    EXPECT_EQ(HandOver(object), nullptr);
}

TEST_F(TutorHandTest, AMapObjectHandClosesItselfAfterItsIntervalAndAtOnceWithZero)
{
    MapObject& object = Shown(1);
    TutorHand* closing = Made(TutorHand::CreateHand(&object, 0.0f));
    TutorHand* timed = Made(TutorHand::CreateHand(&object, 1.0f));
    TutorHand* staying = Made(TutorHand::CreateHand(&object));
    ASSERT_NE(closing, nullptr);
    ASSERT_NE(timed, nullptr);
    Frames(6, 0.05f);
    EXPECT_EQ(object.GetGameObject().GetComponentsInChildren<TutorHand>(true), (std::vector<TutorHand*>{timed, staying}))
        << "the zero interval closed its hand as soon as it existed";
    Frames(14, 0.05f);
    EXPECT_TRUE(timed->IsClosing()) << "after 1 s";
    Frames(4, 0.05f);
    EXPECT_EQ(object.GetGameObject().GetComponentsInChildren<TutorHand>(true), std::vector<TutorHand*>{staying});
    staying->Close();
    Frames(4, 0.05f);
}

} // namespace
