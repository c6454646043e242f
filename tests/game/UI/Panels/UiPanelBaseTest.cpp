// World-space panels over a map object of a loaded farm: fitting into the
// camera's view while the object, the camera or the canvas changes, staying
// upright, scale-in, closing once, the destroy hook's clean-up whatever went
// first, and the log parameters.

#include "game/Map/MapSceneFixture.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/Floating/ScaleComponent.h"
#include "UI/Panels/UiPanelBase.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Counts the hooks so that a test can tell that each ran once. The class name matters too: the log
// parameters report it as "CountingPanel".
class CountingPanel : public UiPanelBase {
public:
    int Awoken = 0;
    int Started = 0;

protected:
    void OnAwake() override { ++Awoken; }
    void OnStart() override { ++Started; }
};

// Loads a farm with one object and builds panels over it by hand. Expected positions are worked
// out from the camera's current bounds, so a test must point the camera first and read the bounds
// afterwards.
class UiPanelBaseTest : public test::MapSceneFixture {
protected:
    UiPanelBaseTest()
    {
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
        View = Game::Map()->ViewPort.Get();
    }

    // A floating canvas on the object with a panel of that size and pivot in it.
    CountingPanel& MakePanel(MapObject& object, engine::Vector2 size, engine::Vector2 pivot, bool withGroup = false)
    {
        // The canvas hangs below the object with no offset, so the panel's anchor is the object's
        // own position and moves with it.
        auto& canvasNode = engine::GameObject::Create("FloatingCanvas", &object.GetGameObject());
        canvasNode.GetTransform().SetLocalPosition({});
        // Canvas holds the canvas made last. A test that makes several panels must destroy or
        // remember the earlier canvas before asking for the next.
        Canvas = &canvasNode.AddComponent<FloatingCanvas>();
        auto& node = engine::GameObject::Create("Panel", &canvasNode);
        auto& rect = engine::RectTransform::Ensure(node);
        // Size, pivot and the optional group are set before the panel component is added, so the
        // panel finds them ready when it wakes.
        rect.SetSizeDelta(size);
        rect.SetPivot(pivot);
        if (withGroup) {
            node.AddComponent<engine::CanvasGroup>();
        }
        return node.AddComponent<CountingPanel>();
    }
    // A duration of zero makes the move finish at once, so the bounds read on the next line belong
    // to the new view.
    void LookAt(engine::Vector3 point, float zoom = 3.0f) { View->ZoomAndMove(zoom, point, 0.0f).Done(); }

    static engine::Vector3 PanelPosition(const UiPanelBase& panel) { return panel.GetTransform().Position(); }
    // The panel's world width and height for the view it is in.
    engine::Vector2 WorldSize(engine::Vector2 size) const
    {
        // The view is twice its extents wide, and a panel takes the same share of it as of the
        // canvas. A panel of half CANVAS_WIDTH thus covers half the view at any zoom.
        return {2.0f * View->CameraBounds.extents.x * size.x / UiPanelBase::CANVAS_WIDTH,
            2.0f * View->CameraBounds.extents.y * size.y / UiPanelBase::CANVAS_HEIGHT};
    }
    float ViewLeft() const { return View->CameraBounds.center.x - View->CameraBounds.extents.x; }
    float ViewRight() const { return View->CameraBounds.center.x + View->CameraBounds.extents.x; }
    float ViewBottom() const { return View->CameraBounds.center.y - View->CameraBounds.extents.y; }

    IsoViewPort* View = nullptr;
    FloatingCanvas* Canvas = nullptr;
};

// The same rule is checked from each side: the panel moves no further from its anchor than it must
// to have its edges in view.
TEST_F(UiPanelBaseTest, APanelInsideTheViewStaysAtItsAnchorAndEdgesOutsideAreBroughtIn)
{
    MapObject& object = Shown(1);
    const engine::Vector3 anchor = object.WorldPosition();
    struct Case {
        // The look offset is where the camera goes, so the anchor shifts the opposite way. With
        // 0.95 in x it lies 0.05 extents from the left side, too little for half of a 400-wide
        // panel.
        const char* Name;
        engine::Vector2 Size;
        engine::Vector2 Pivot;
        // Where the camera looks, relative to the anchor, in view extents.
        engine::Vector2 Look;
    };
    for (const Case c : {Case{"inside", {200, 100}, {0.5f, 0.0f}, {0, 0.5f}},
             Case{"left edge out", {400, 100}, {0.5f, 0.0f}, {0.95f, 0.5f}},
             Case{"right edge out", {400, 100}, {0.5f, 0.0f}, {-0.95f, 0.5f}},
             Case{"bottom edge out", {200, 100}, {0.5f, 0.0f}, {0, 1.0f}},
             Case{"top edge out", {200, 400}, {0.5f, 0.0f}, {0, -0.9f}}}) {
        // The first look sets the zoom so that the extents can be read; the second then moves by a
        // share of those extents.
        LookAt(anchor);
        const engine::Vector2 extents = View->CameraBounds.extents;
        LookAt({anchor.x + c.Look.x * extents.x, anchor.y + c.Look.y * extents.y, 0.0f});
        UiPanelBase& panel = MakePanel(object, c.Size, c.Pivot);
        panel.Init(&object);

        const engine::Vector2 world = WorldSize(c.Size);
        // The pivot splits the width between the two sides. With 0.5 the position must stay half a
        // panel away from both sides of the view; with a pivot of 0 only the right side would need
        // such a distance.
        const float expectedX = std::clamp(anchor.x, ViewLeft() + world.x * c.Pivot.x, ViewRight() - world.x * (1 - c.Pivot.x));
        const float expectedY = std::max(anchor.y, ViewBottom() + world.y * c.Pivot.y);
        const float top = View->CameraBounds.center.y + View->CameraBounds.extents.y;
        EXPECT_NEAR(PanelPosition(panel).x, expectedX, 1e-3f) << c.Name;
        EXPECT_NEAR(PanelPosition(panel).y, std::min(expectedY, top - world.y * (1 - c.Pivot.y)), 1e-3f) << c.Name;
        // The canvas goes at once, panel included, so the next case does not share the object and
        // the camera's events with an old panel.
        engine::Object::DestroyImmediate(&Canvas->GetGameObject());
    }
}

TEST_F(UiPanelBaseTest, APanelAsWideAsTheViewEndsCentredAndAWiderOneKeepsItsLeftEdgeOnTheLeftSide)
{
    MapObject& object = Shown(1);
    const engine::Vector3 anchor = object.WorldPosition();
    for (const float side : {-0.5f, 0.5f}) {
        LookAt(anchor);
        LookAt({anchor.x + side * View->CameraBounds.extents.x, anchor.y, 0.0f});
        UiPanelBase& exact = MakePanel(object, {1920, 100}, {0.5f, 0.5f});
        exact.Init(&object);
        // At the full 1920 the left and right limits fall on the same point, the centre of the
        // view, so it does not matter on which side the anchor lies.
        EXPECT_NEAR(PanelPosition(exact).x, View->CameraBounds.center.x, 1e-3f) << side;
        engine::Object::DestroyImmediate(&Canvas->GetGameObject());
    }
    LookAt({anchor.x + 0.5f * View->CameraBounds.extents.x, anchor.y, 0.0f});
    UiPanelBase& wide = MakePanel(object, {3840, 100}, {0.5f, 0.5f});
    wide.Init(&object);
    // At 3840 the panel is twice as wide as the view and the two limits cross, so one has to win.
    // The left edge does, which puts the centre of the panel on the right side of the view.
    EXPECT_NEAR(PanelPosition(wide).x - WorldSize({3840, 100}).x * 0.5f, ViewLeft(), 1e-3f);
}

TEST_F(UiPanelBaseTest, APanelFollowsItsObjectWhileTheCameraMovesAndZooms)
{
    MapObject& object = Shown(1);
    const engine::Vector3 anchor = object.WorldPosition();
    LookAt(anchor);
    UiPanelBase& panel = MakePanel(object, {400, 200}, {0.5f, 0.0f});
    panel.Init(&object);
    EXPECT_NEAR(PanelPosition(panel).x, anchor.x, 1e-3f);

    // The camera glides until the anchor lies on the left side of the view.
    View->ZoomAndMove(3.0f, {anchor.x + View->CameraBounds.extents.x, anchor.y, 0.0f}, 0.5f).Done();
    // The glide takes half a second, so enough frames must run for it to end before the position
    // is compared.
    Frames(40);
    // The camera's centre is now one extent to the right of the anchor, so the anchor is on the
    // left side and the panel stands half its width further in.
    EXPECT_NEAR(PanelPosition(panel).x, ViewLeft() + WorldSize({400, 200}).x / 2, 1e-3f);

    // Zooming in shrinks the view and the panel's world width with it.
    LookAt({anchor.x + 2.0f, anchor.y, 0.0f}, 2.0f);
    // The panel stays on its anchor unless its left edge would leave the view; the larger of the
    // two positions covers both outcomes.
    EXPECT_NEAR(PanelPosition(panel).x, std::max(anchor.x, ViewLeft() + WorldSize({400, 200}).x / 2), 1e-3f);

    // The object moves to the middle of the view: the panel is back on its anchor.
    LookAt(anchor);
    object.SetPosition({object.Position().x + 1, object.Position().y});
    // No frame runs between the move and this check, so the panel must follow through the object's
    // position event and not through an update.
    EXPECT_NEAR(PanelPosition(panel).x, object.WorldPosition().x, 1e-3f);
    EXPECT_NEAR(PanelPosition(panel).y, object.WorldPosition().y, 1e-3f);
}

TEST_F(UiPanelBaseTest, ACanvasRescaleRefitsAndASecondCanvasIsIgnored)
{
    MapObject& object = Shown(1);
    const engine::Vector3 anchor = object.WorldPosition();
    LookAt(anchor);
    UiPanelBase& panel = MakePanel(object, {400, 200}, {0.5f, 0.0f});
    panel.Init(&object);
    FloatingCanvas* first = Canvas;
    auto& other = engine::GameObject::Create("Other").AddComponent<FloatingCanvas>();
    panel.SetFloatingCanvas(&other);
    EXPECT_EQ(panel.GetFloatingCanvas(), first);
    // One handler on the first canvas and none on the other show that the second call neither
    // subscribed again nor moved the subscription.
    EXPECT_EQ(first->OnScaleEvent.Count(), 1u);
    EXPECT_EQ(other.OnScaleEvent.Count(), 0u);

    // Shifted by hand, the panel goes back to its anchor on the next rescale.
    panel.GetTransform().SetLocalPosition({5.0f, 5.0f, 0.0f});
    // The rescale event alone has to trigger the fit, because neither the camera nor the object
    // has moved.
    first->OnScaleEvent.Invoke();
    EXPECT_NEAR(PanelPosition(panel).x, anchor.x, 1e-3f);
}

TEST_F(UiPanelBaseTest, APanelIsKeptUprightWhenItsObjectMoves)
{
    MapObject& object = Shown(1);
    LookAt(object.WorldPosition());
    UiPanelBase& panel = MakePanel(object, {200, 100}, {0.5f, 0.0f});
    panel.Init(&object);
    // Rotating the object also turns the canvas and the panel below it. Setting the position it
    // already has serves only to raise the position event, upon which the panel resets its own
    // world rotation.
    object.GetTransform().SetRotation(30.0f);
    object.SetPosition(object.Position());
    EXPECT_NEAR(panel.GetTransform().Rotation(), 0.0f, 1e-4f);
}

TEST_F(UiPanelBaseTest, ScaleInRunsFromNothingToTheResourceScaleWithTheFade)
{
    MapObject& object = Shown(1);
    LookAt(object.WorldPosition());
    CountingPanel& scaled = MakePanel(object, {200, 100}, {0.5f, 0.0f}, true);
    // The panel's own scale is 2, so the animation must end at 2 and not at 1.
    scaled.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    scaled.Init(&object, true);
    EXPECT_TRUE(scaled.ScalingOnStart());
    Frame();
    ASSERT_NE(scaled.ScalingCanvas(), nullptr);
    // After one frame the scale is still under a quarter of its target, which shows that it began
    // near nothing.
    EXPECT_LT(scaled.GetTransform().LocalScale().x, 0.5f);
    EXPECT_LT(scaled.ScalingCanvas()->Alpha(), 0.5f);
    Frames(30);
    EXPECT_NEAR(scaled.GetTransform().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(scaled.ScalingCanvas()->Alpha(), 1.0f, 1e-4f);
    EXPECT_EQ(scaled.Awoken, 1);
    EXPECT_EQ(scaled.Started, 1);

    CountingPanel& plain = MakePanel(object, {200, 100}, {0.5f, 0.0f}, true);
    plain.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    plain.Init(&object);
    Frame();
    // Without the scale-in argument the scale is left alone, hence the exact comparison.
    EXPECT_EQ(plain.GetTransform().LocalScale().x, 2.0f);
}

TEST_F(UiPanelBaseTest, CloseDestroysOnceAndRaisesOnCloseWhileTheObjectLives)
{
    MapObject& object = Shown(1);
    LookAt(object.WorldPosition());
    UiPanelBase& panel = MakePanel(object, {200, 100}, {0.5f, 0.0f});
    int closed = 0;
    int inits = 0;
    panel.onClose.Add([&closed] { ++closed; });
    panel.mapObjectInit.Add([&inits] { ++inits; });
    // The map may have handlers of its own on these events, so the counts before Init serve as the
    // baseline to return to.
    const std::size_t viewHandlers = View->ChangeViewPortEvent.Count();
    const std::size_t moveHandlers = object.OnChangePositionEvent.Count();
    panel.Init(&object);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(View->ChangeViewPortEvent.Count(), viewHandlers + 1);

    // The handle turns empty when the panel is destroyed. After the frame below it is the one
    // thing left to ask, as the reference no longer refers to a live panel.
    engine::Handle<UiPanelBase> alive(&panel);
    panel.Close();
    // The second call falls in the time between closing and destruction, and must not raise
    // onClose again.
    panel.Close();
    EXPECT_TRUE(panel.IsClosing());
    Frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(View->ChangeViewPortEvent.Count(), viewHandlers);
    EXPECT_EQ(object.OnChangePositionEvent.Count(), moveHandlers);
    EXPECT_EQ(Canvas->OnScaleEvent.Count(), 0u);
}

// Here the object goes first. onClose is meant for a panel whose object still lives, so it stays
// silent, but the handlers on the camera and the canvas must still be removed.
TEST_F(UiPanelBaseTest, APanelOutlivingItsObjectRaisesNothingButLeavesNoHandlerBehind)
{
    MapObject& object = Shown(1);
    LookAt(object.WorldPosition());
    // The panel's canvas lives apart from the object, as a re-parented one may.
    auto& canvasNode = engine::GameObject::Create("FloatingCanvas");
    auto& canvas = canvasNode.AddComponent<FloatingCanvas>();
    auto& node = engine::GameObject::Create("Panel", &canvasNode);
    engine::RectTransform::Ensure(node).SetSizeDelta({200, 100});
    auto& panel = node.AddComponent<CountingPanel>();
    int closed = 0;
    panel.onClose.Add([&closed] { ++closed; });
    const std::size_t viewHandlers = View->ChangeViewPortEvent.Count();
    panel.Init(&object);

    engine::Handle<MapObject> shown(&object);
    SetFarm(R"({"map":[[-1,100]]})");
    Frame();
    // The rest makes sense only if the farm update really took the object away, so the test stops
    // here otherwise.
    ASSERT_FALSE(shown);
    // Immediate destruction runs the clean-up hook before the next line, while the canvas is still
    // there to be asked for its handler count.
    engine::Object::DestroyImmediate(&node);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(View->ChangeViewPortEvent.Count(), viewHandlers);
    EXPECT_EQ(canvas.OnScaleEvent.Count(), 0u);
    // A camera change after both are gone reaches no dead panel.
    LookAt({1.0f, 1.0f, 0.0f});
}

TEST_F(UiPanelBaseTest, TheDefaultActionTapsTheObjectAndLogParamsMergeIntoTheFirstDictionary)
{
    MapObject& object = Shown(1);
    LookAt(object.WorldPosition());
    UiPanelBase& panel = MakePanel(object, {200, 100}, {0.5f, 0.0f});
    panel.Init(&object);
    const IsoObject* tapped = nullptr;
    Game::Map()->TouchController->OnObjectUpEvent.Add([&tapped](IsoObject* obj) { tapped = obj; });
    // The first pair of brackets fetches the action and the second runs it. By default it goes
    // through the touch controller's event, just as a finger lifted from the object would.
    panel.CallbackAction()();
    EXPECT_EQ(tapped, &object);

    auto first = std::make_shared<ServerLogsParams::Map>();
    (*first)["a"] = 1;
    (*first)["b"] = 2;
    auto second = std::make_shared<ServerLogsParams::Map>();
    (*second)["b"] = 3;
    (*second)["c"] = 4;
    panel.SetAdditionalLogParams(first);
    panel.SetAdditionalLogParams(second);
    // The first dictionary is kept by pointer and the second is copied into it: "b" goes from 2 to
    // 3 and "c" is added, which makes three entries. Whoever holds the first one sees the change.
    EXPECT_EQ(panel.AdditionalLogParams(), first);
    EXPECT_EQ((*first)["b"], engine::json::Value(3));
    EXPECT_EQ(first->size(), 3u);

    const std::optional<ServerLogsParams> params = panel.LogParams();
    ASSERT_TRUE(params.has_value());
    EXPECT_EQ(params->Params.at("panel"), engine::json::Value("CountingPanel"));
    EXPECT_EQ(params->Params.at("c"), engine::json::Value(4));
}

} // namespace

// A panel made from its resource finds its scaled layer among its children; on
// a story island that layer keeps 3/2 of its scale, whatever the zoom.
TEST_F(UiPanelBaseTest, OnAStoryIslandThePanelsScaledLayerKeepsOneAndAHalfTimesItsScale)
{
    struct Case {
        const char* name;
        bool island;
        float scale;
        bool following;
    };
    // The farm case comes first because the switch to the island's map lasts until the end of the
    // loop.
    for (const Case& c : {Case{"farm", false, 1.0f, true}, Case{"story island", true, 1.5f, false}}) {
        SCOPED_TRACE(c.name);
        // The loaded scene stays; only its player map is the island's.
        if (c.island) {
            Game::Map()->SetUserMap(*(*Game::User->Maps)[STORY_AREA], MapKind::MapIsland);
        }
        auto& root = engine::GameObject::Create("PanelRoot");
        auto& layer = engine::GameObject::Create("Layer", &root);
        layer.AddComponent<engine::Canvas>();
        auto& scale = engine::GameObject::Create("Scale", &layer).AddComponent<ScaleComponent>();
        // The panel is added last, since it looks for the scaled layer among its children as it
        // wakes. It is not given a map object here, so waking alone must set the scale.
        root.AddComponent<CountingPanel>();
        EXPECT_FLOAT_EQ(layer.GetTransform().LocalScale().x, c.scale);
        // A disabled component no longer adapts the layer to the zoom, which is what holds the 1.5
        // in place.
        EXPECT_EQ(scale.Enabled(), c.following);
        engine::Object::Destroy(&root);
    }
    // The home map is put back so that the fixture is torn down with the map it loaded.
    Game::Map()->SetUserMap(Farm(), MapKind::MapHome);
}
