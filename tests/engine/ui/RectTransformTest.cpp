#include "UiTestSupport.h"

#include "engine/ui/CanvasScaler.h"

#include <cmath>

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

namespace {

class RectTransformTest : public uitest::UiTest {};

// The world rectangle of an element without rotation.
Rect WorldRect(const RectTransform& rect)
{
    auto corners = rect.WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

struct PlacementCase {
    const char* Name;
    Vector2 AnchorMin;
    Vector2 AnchorMax;
    Vector2 Pivot;
    Vector2 AnchoredPosition;
    Vector2 SizeDelta;
    Rect Expected;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInTheParent)
{
    const PlacementCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {690, 530, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 780, 560}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-100, 80}, {50, 510, 700, 80}},
        {"middle half, pivot left", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 100}, {200, 250, 400, 100}},
        {"pivot off the rectangle", {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 0}, {0, 0}, {10, 10}, {380, 300, 10, 10}},
    };
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.Name);
        RectTransform& rect = RectTransform::Ensure(GameObject::Create(c.Name, &canvas));
        rect.SetAnchors(c.AnchorMin, c.AnchorMax);
        rect.SetPivot(c.Pivot);
        rect.SetSizeDelta(c.SizeDelta);
        rect.SetAnchoredPosition(c.AnchoredPosition);
        uitest::ExpectRect(WorldRect(rect), c.Expected);
        EXPECT_EQ(rect.AnchoredPosition(), c.AnchoredPosition);
    }
}

TEST_F(RectTransformTest, OffsetsMoveTheEdgesAgainstTheirAnchors)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    RectTransform& rect = RectTransform::Ensure(GameObject::Create("Inset", &canvas));
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    uitest::ExpectRect(WorldRect(rect), {10, 20, 760, 540});
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-30, -40));
    EXPECT_EQ(rect.SizeDelta(), Vector2(-40, -60));
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentIsResized)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& panel = uitest::MakeBox("Panel", canvas, {400, 300}, {400, 300});
    RectTransform& close = RectTransform::Ensure(GameObject::Create("btnClose", &panel));
    close.SetAnchors({1, 1}, {1, 1});
    close.SetPivot({1, 1});
    close.SetSizeDelta({40, 40});
    close.SetAnchoredPosition({-5, -5});
    RectTransform& body = RectTransform::Ensure(GameObject::Create("Body", &panel));
    uitest::Stretch(body);
    RectTransform& corner = RectTransform::Ensure(GameObject::Create("Corner", &body.GetGameObject()));
    corner.SetAnchors({1, 0}, {1, 0});
    corner.SetPivot({1, 0});
    corner.SetSizeDelta({10, 10});

    RectTransform::Ensure(panel).SetSizeDelta({600, 400});

    uitest::ExpectRect(WorldRect(close), {655, 455, 40, 40});
    uitest::ExpectRect(WorldRect(body), {100, 100, 600, 400});
    uitest::ExpectRect(WorldRect(corner), {690, 100, 10, 10});
    EXPECT_EQ(close.AnchoredPosition(), Vector2(-5, -5));
}

TEST_F(RectTransformTest, OverlayCanvasCoversTheScreenAndFollowsItsSize)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    RectTransform& full = RectTransform::Ensure(GameObject::Create("Full", &canvas));
    uitest::Stretch(full);
    uitest::ExpectRect(WorldRect(full), {0, 0, 800, 600});

    engine::Screen::SetSize(1000, 500);
    engine::Canvas::ForceUpdateCanvases();
    uitest::ExpectRect(WorldRect(full), {0, 0, 1000, 500});
}

TEST_F(RectTransformTest, ScalerScalesTheReferenceResolutionToTheScreen)
{
    engine::Screen::SetSize(1600, 1200);
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    auto& scaler = canvas.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({800, 600});
    engine::Canvas::ForceUpdateCanvases();

    EXPECT_EQ(RectTransform::Ensure(canvas).Size(), Vector2(800, 600));
    GameObject& box = uitest::MakeBox("Box", canvas, {100, 100}, {50, 50});
    uitest::ExpectRect(WorldRect(RectTransform::Ensure(box)), {150, 150, 100, 100});
}

TEST_F(RectTransformTest, ScaleFactorBlendsWidthAndHeightOnALogScale)
{
    struct Case {
        Vector2 Screen;
        float Match;
        float Expected;
    };
    const Case cases[] = {
        {{1600, 1200}, 0, 2},
        {{1600, 600}, 0, 2},
        {{1600, 600}, 1, 1},
        {{1600, 600}, 0.5f, std::sqrt(2.0f)},
        {{400, 1200}, 0.5f, 1},
        {{0, 600}, 0, 1},
    };
    engine::CanvasScaler scaler;
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({800, 600});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Screen.x << "x" << c.Screen.y << " match " << c.Match);
        scaler.SetMatchWidthOrHeight(c.Match);
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.Screen), c.Expected, 1e-5f);
    }
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler.SetScaleFactor(1.5f);
    EXPECT_EQ(scaler.ComputeScaleFactor({1600, 600}), 1.5f);
}

TEST_F(RectTransformTest, TemplateCopyKeepsItsAnchoredPlaceUnderTheNewParent)
{
    engine::Resources::Register("Panels/Corner", [](GameObject& root) {
        RectTransform& rect = RectTransform::Ensure(root);
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta({100, 50});
        rect.SetAnchoredPosition({10, -10});
    });
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& copy = engine::Resources::Load("Panels/Corner")->Instantiate(&canvas);
    RectTransform& rect = RectTransform::Ensure(copy);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, -10));
    uitest::ExpectRect(WorldRect(rect), {10, 540, 100, 50});
}

TEST_F(RectTransformTest, MovingKeepsTheWorldPlaceWhenAskedAndTheAnchoredPlaceOtherwise)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& left = uitest::MakeBox("Left", canvas, {200, 300}, {200, 200});
    GameObject& right = uitest::MakeBox("Right", canvas, {600, 300}, {200, 200});
    GameObject& item = uitest::MakeBox("Item", left, {50, 50}, {20, 20});

    item.SetParent(&right, true);
    uitest::ExpectRect(WorldRect(RectTransform::Ensure(item)), {140, 240, 20, 20});
    EXPECT_EQ(RectTransform::Ensure(item).AnchoredPosition(), Vector2(-350, 50));

    item.SetParent(&left, false);
    EXPECT_EQ(RectTransform::Ensure(item).AnchoredPosition(), Vector2(-350, 50));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheRectangleThroughRotationAndScale)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& box = uitest::MakeBox("Box", canvas, {400, 300}, {100, 20});
    RectTransform& rect = RectTransform::Ensure(box);
    rect.SetLocalRotation(90);
    rect.SetLocalScale({2, 2, 1});

    EXPECT_TRUE(rect.ContainsScreenPoint({400, 390}, nullptr));
    EXPECT_FALSE(rect.ContainsScreenPoint({490, 300}, nullptr));
    Vector2 local = rect.ScreenPointToLocalPoint({390, 340}, nullptr);
    EXPECT_NEAR(local.x, 20, 1e-3f);
    EXPECT_NEAR(local.y, 5, 1e-3f);
}

TEST_F(RectTransformTest, ACollapsedRectangleCoversNoScreenPoint)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& bar = uitest::MakeBox("Bar", canvas, {400, 300}, {100, 20});
    RectTransform& fill = RectTransform::Ensure(bar);
    // An empty fill bar: its rectangle keeps its size, its scale collapses it.
    for (const engine::Vector3 scale : {engine::Vector3{0, 1, 1}, engine::Vector3{1, 0, 1}}) {
        fill.SetLocalScale(scale);
        EXPECT_FALSE(fill.ContainsScreenPoint({100, 500}, nullptr)) << "far away";
        EXPECT_FALSE(fill.ContainsScreenPoint({420, 300}, nullptr)) << "inside the rectangle it would have";
    }
    fill.SetLocalScale({0.5f, 1, 1});
    EXPECT_TRUE(fill.ContainsScreenPoint({420, 300}, nullptr));
    EXPECT_FALSE(fill.ContainsScreenPoint({430, 300}, nullptr)) << "beyond the half it shows";
}

} // namespace
