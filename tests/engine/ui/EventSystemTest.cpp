/*
 * Sends pointer positions, presses and back keys to the event system and checks which objects are
 * hit and which handlers run. HitNames tests the raycast order alone; the other tests go through
 * PointerDown, PointerMove and PointerUp, or through UiDriver::Click, which finds an element by
 * its path. Recorder components write "name.Event" entries to a shared log, and ClickCounter
 * counts the clicks of a button. Positions are screen pixels, and elements are placed by their
 * centre from the parent's lower left corner, so the expected hits can be worked out by hand.
 */
#include "UiTestSupport.h"

#include "engine/scene/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiDriver.h"

#include <stdexcept>

using engine::GameObject;
using engine::RectTransform;
using engine::UiDriver;
using engine::Vector2;
using uitest::ClickCounter;
using uitest::EventLog;
using uitest::PointerRecorder;

namespace {

class EventSystemTest : public uitest::UiTest {
protected:
    // Lists the names of everything under the point, topmost first, so the order of the vector is
    // part of each expectation.
    std::vector<std::string> HitNames(Vector2 point) const
    {
        std::vector<std::string> names;
        for (const engine::RaycastResult& hit : Events->RaycastAll(point)) {
            names.push_back(hit.GameObject()->Name());
        }
        return names;
    }
};

TEST_F(EventSystemTest, LaterSiblingsAreHitFirst)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    uitest::MakeImage("Back", canvas, {400, 300}, {200, 200});
    GameObject& front = uitest::MakeImage("Front", canvas, {450, 300}, {200, 200});
    uitest::MakeImage("Inner", front, {100, 100}, {20, 20});

    // Front spans 350 to 550 in x, so its corner is at 350, 200 and Inner's centre falls on 450,
    // 300. Back spans 300 to 500, which leaves it alone at 320.
    EXPECT_EQ(HitNames({450, 300}), (std::vector<std::string>{"Inner", "Front", "Back"}));
    EXPECT_EQ(HitNames({320, 300}), (std::vector<std::string>{"Back"}));
    // Back now lies over the whole Front subtree, while Inner still comes before its own parent.
    front.SetAsFirstSibling();
    EXPECT_EQ(HitNames({450, 300}), (std::vector<std::string>{"Back", "Inner", "Front"}));
    EXPECT_TRUE(HitNames({10, 10}).empty());
}

TEST_F(EventSystemTest, CanvasSortingOrderDecidesBeforeHierarchy)
{
    GameObject& hud = uitest::MakeCanvas("Hud", 5);
    uitest::MakeImage("HudItem", hud, {400, 300}, {100, 100});
    GameObject& windows = uitest::MakeCanvas("Windows", 0);
    uitest::MakeImage("Window", windows, {400, 300}, {100, 100});
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"HudItem", "Window"}));

    windows.GetComponent<engine::Canvas>()->SetSortingOrder(10);
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"Window", "HudItem"}));

    // A nested canvas that sorts on its own comes out of its parent's order.
    GameObject& popup = uitest::MakeBox("Popup", hud, {400, 300}, {100, 100});
    auto& popupCanvas = popup.AddComponent<engine::Canvas>();
    popupCanvas.SetOverrideSorting(true);
    // Popup sits in Hud, whose order 5 is below the 10 of Windows, but its own 20 lifts it above
    // both.
    popupCanvas.SetSortingOrder(20);
    uitest::MakeImage("PopupItem", popup, {50, 50}, {100, 100});
    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"PopupItem", "Window", "HudItem"}));
}

TEST_F(EventSystemTest, OverlaysAreHitBeforeWorldCanvasesSeenThroughTheCamera)
{
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    // 6 world units over 600 pixels: 100 pixels a unit.
    cameraObject.AddComponent<engine::Camera>().SetOrthographicSize(3);

    // The board has order 100 and the overlay below has 0, yet the overlay must still be hit
    // first: the render mode decides before the sorting order.
    GameObject& board = uitest::MakeCanvas("Board", 100);
    board.GetComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    RectTransform& boardRect = RectTransform::Ensure(board);
    // Two units wide and centred at x 1, the board spans 0 to 2 in the world, which is 400 to 600
    // on the screen. The point at 390 just misses it.
    boardRect.SetSizeDelta({2, 1});
    boardRect.SetPosition({1, 0, 0});
    uitest::MakeImage("Sign", board, {1, 0.5f}, {2, 1});

    EXPECT_EQ(HitNames({500, 300}), (std::vector<std::string>{"Sign"}));
    EXPECT_EQ(HitNames({560, 340}), (std::vector<std::string>{"Sign"}));
    EXPECT_TRUE(HitNames({390, 300}).empty());

    GameObject& hud = uitest::MakeCanvas("Hud", 0);
    uitest::MakeImage("Coins", hud, {500, 300}, {50, 50});
    EXPECT_EQ(HitNames({500, 300}), (std::vector<std::string>{"Coins", "Sign"}));
}

TEST_F(EventSystemTest, ClickingAButtonInTheWindowPushesOneClick)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& window = OpenTestWindow(canvas);
    ClickCounter ok(UiDriver::Find<engine::Button>(window, "Panel/btnOk"));
    ClickCounter cancel(UiDriver::Find<engine::Button>(window, "Panel/btnCancel"));

    // The click must reach only the button under the pointer, so the neighbour's counter stays at
    // zero.
    EXPECT_TRUE(UiDriver::Click(window, "Panel/btnOk"));
    EXPECT_EQ(ok.Count, 1);
    EXPECT_EQ(cancel.Count, 0);
    EXPECT_THROW(UiDriver::Click(window, "Panel/btnMissing"), std::invalid_argument);
}

TEST_F(EventSystemTest, CanvasGroupsThatAreNotInteractableRefuseClicks)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& window = OpenTestWindow(canvas);
    auto& ok = UiDriver::Find<engine::Button>(window, "Panel/btnOk");
    ClickCounter clicks(ok);
    auto& windowGroup = window.AddComponent<engine::CanvasGroup>();
    windowGroup.SetInteractable(false);

    // True only says that the pointer reached the button. Whether the button acted on it has to be
    // read from the counter.
    EXPECT_TRUE(UiDriver::Click(window, "Panel/btnOk"));
    EXPECT_EQ(clicks.Count, 0);
    EXPECT_FALSE(ok.IsInteractable());

    // A group that ignores its parents decides for its own subtree.
    auto& panelGroup = UiDriver::Find(window, "Panel").AddComponent<engine::CanvasGroup>();
    // The window's group is still not interactable here; the panel's own setting alone now counts
    // for the button.
    panelGroup.SetIgnoreParentGroups(true);
    UiDriver::Click(window, "Panel/btnOk");
    EXPECT_EQ(clicks.Count, 1);

    panelGroup.SetIgnoreParentGroups(false);
    windowGroup.SetInteractable(true);
    // Both groups allow clicks again, so this time the refusal comes from the button's own flag.
    ok.SetInteractable(false);
    UiDriver::Click(window, "Panel/btnOk");
    EXPECT_EQ(clicks.Count, 1);
}

TEST_F(EventSystemTest, ElementsThatDoNotBlockRaycastsLetClicksThrough)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& window = OpenTestWindow(canvas);
    ClickCounter clicks(UiDriver::Find<engine::Button>(window, "Panel/btnOk"));
    // Added last to the panel and as large as it, the cover lies over both buttons and takes the
    // press in their place.
    GameObject& cover = uitest::MakeImage("Cover", UiDriver::Find(window, "Panel"), {200, 150}, {400, 300});

    EXPECT_FALSE(UiDriver::Click(window, "Panel/btnOk"));
    EXPECT_EQ(clicks.Count, 0);

    cover.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_TRUE(UiDriver::Click(window, "Panel/btnOk"));
    EXPECT_EQ(clicks.Count, 1);

    // Blocking is switched on again first, so the click gets through only because the image itself
    // is no raycast target.
    cover.GetComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
    cover.GetComponent<engine::Image>()->SetRaycastTarget(false);
    EXPECT_TRUE(UiDriver::Click(window, "Panel/btnOk"));
    EXPECT_EQ(clicks.Count, 2);
    // This is the middle of the button, which is still hit. The second point lies outside the
    // panel, which starts at 200, 150.
    EXPECT_TRUE(Events->IsPointerOverUI({300, 200}));
    EXPECT_FALSE(Events->IsPointerOverUI({50, 50}));
}

// Records only the press events of its object.
class PressRecorder : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    explicit PressRecorder(std::shared_ptr<EventLog> log) : _log(std::move(log)) {}
    // The class has no drag hooks, so a drag begun on its object has to look for a handler further
    // up.
    void OnPointerDown(engine::PointerEventData&) override { _log->push_back(Name() + ".Down"); }
    void OnPointerUp(engine::PointerEventData&) override { _log->push_back(Name() + ".Up"); }
    void OnPointerClick(engine::PointerEventData&) override { _log->push_back(Name() + ".Click"); }

private:
    std::shared_ptr<EventLog> _log;
};

TEST_F(EventSystemTest, MovingBeyondTheDragThresholdTurnsThePressIntoADrag)
{
    struct Case {
        const char* Name;
        Vector2 Move;
        bool WithDragHandler;
        EventLog Expected;
    };
    // A move of 6, 6 is about 8.5 pixels long and stays under the threshold of 10, so it still
    // clicks. A move of 30 starts a drag on List, and Item gets its Up at that moment and no
    // click. Without a drag handler the click is lost all the same.
    const Case cases[] = {
        {"small move clicks", {6, 6}, true, {"Item.Down", "Item.Up", "Item.Click"}},
        {"large move drags", {30, 0}, true,
            {"Item.Down", "List.BeginDrag", "Item.Up", "List.Drag", "List.Drag", "List.Drag", "List.EndDrag"}},
        {"large move without a drag handler", {30, 0}, false, {"Item.Down", "Item.Up"}},
    };
    Events->SetPixelDragThreshold(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject& canvas = uitest::MakeCanvas("Canvas");
        GameObject& list = uitest::MakeImage("List", canvas, {400, 300}, {400, 300});
        if (c.WithDragHandler) {
            list.AddComponent<PointerRecorder>(Log);
        }
        // List records presses too when it has its recorder, but none is expected from it: the
        // press goes to the nearest handler, and that is Item.
        uitest::MakeImage("Item", list, {200, 150}, {100, 50}).AddComponent<PressRecorder>(Log);
        Events->PointerDown({400, 300});
        for (int step = 1; step <= 3; ++step) {
            // The way is covered in three equal steps, so the large move passes 10 and 20 pixels
            // before it reaches 30.
            Events->PointerMove(Vector2{400, 300} + c.Move * (static_cast<float>(step) / 3));
        }
        Events->PointerUp(Vector2{400, 300} + c.Move);
        EventLog events = TakeLog();
        // Hover events are dropped because another test covers them and they would hide the order
        // of press and drag.
        std::erase_if(events, [](const std::string& event) { return event.ends_with("Enter") || event.ends_with("Exit"); });
        EXPECT_EQ(events, c.Expected);
        // The canvas must go before the next case, or its list and item would lie at the same
        // place as the new ones.
        engine::Object::DestroyImmediate(&canvas);
    }
}

TEST_F(EventSystemTest, PointerEntersAndLeavesTheChainUnderIt)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& panel = uitest::MakeImage("Panel", canvas, {400, 300}, {400, 300});
    panel.AddComponent<PointerRecorder>(Log);
    GameObject& left = uitest::MakeImage("Left", panel, {100, 150}, {100, 100});
    left.AddComponent<PointerRecorder>(Log);
    GameObject& right = uitest::MakeImage("Right", panel, {300, 150}, {100, 100});
    right.AddComponent<PointerRecorder>(Log);

    // The three points lie on Left, on Right and outside the panel. Panel stays under the pointer
    // from the first to the second, so it gets no Exit and no second Enter. Enter and Exit both
    // run from the inner object to the outer one.
    Events->PointerMove({300, 300});
    Events->PointerMove({500, 300});
    Events->PointerMove({50, 50});
    EXPECT_EQ(TakeLog(), (EventLog{"Left.Enter", "Panel.Enter", "Left.Exit", "Right.Enter", "Right.Exit", "Panel.Exit"}));

    // A finger leaves what it was over when it lifts; the mouse stays.
    Events->PointerDown({300, 300}, 3);
    Events->PointerUp({300, 300}, 3);
    EXPECT_EQ(TakeLog(), (EventLog{"Left.Enter", "Panel.Enter", "Left.Down", "Left.Up", "Left.Click", "Left.Exit", "Panel.Exit"}));
}

TEST_F(EventSystemTest, ADragStartedOnTheUiReportsItsPositionOverTheMap)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& shelf = uitest::MakeImage("Shelf", canvas, {100, 100}, {100, 100});
    shelf.AddComponent<PointerRecorder>(Log);
    Events->PointerDown({100, 100});
    // A press alone is no drag yet.
    EXPECT_EQ(Events->CurrentDrag(), nullptr);

    Events->PointerMove({300, 400});
    // Delta counts from the previous move and not from the press: from 300, 400 to 600, 450 it is
    // 300, 50. The press position stays at 100, 100.
    Events->PointerMove({600, 450});
    const engine::PointerEventData* drag = Events->CurrentDrag();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->Position, Vector2(600, 450));
    EXPECT_EQ(drag->PressPosition, Vector2(100, 100));
    EXPECT_EQ(drag->Delta, Vector2(300, 50));
    // The shelf ends at 150, so the pointer is over no UI although the shelf still owns the drag.
    // That is how a drop on the map can be told from one on the UI.
    EXPECT_FALSE(Events->IsPointerOverUI(drag->Position));

    Events->PointerUp({600, 450});
    EXPECT_EQ(Events->CurrentDrag(), nullptr);
    EXPECT_EQ(TakeLog().back(), "Shelf.EndDrag");
}

TEST_F(EventSystemTest, MasksClipWhatThePointerCanHit)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& viewport = uitest::MakeBox("Viewport", canvas, {400, 300}, {200, 100});
    auto& mask = viewport.AddComponent<engine::RectMask2D>();
    // The row spans 100 to 700 but the viewport only 300 to 500, so a press at 550 would land on a
    // part that is cut off.
    uitest::MakeImage("Row", viewport, {100, 50}, {600, 40});

    EXPECT_EQ(HitNames({400, 300}), (std::vector<std::string>{"Row"}));
    EXPECT_TRUE(HitNames({550, 300}).empty());
    // The padding narrows the area that can be hit: 480 lies within the viewport but no longer
    // within the mask.
    mask.SetPadding({0, 50, 0, 0});
    EXPECT_TRUE(HitNames({480, 300}).empty());
    // A disabled mask clips nothing, so the row is hit at 550 again.
    mask.SetEnabled(false);
    EXPECT_EQ(HitNames({550, 300}), (std::vector<std::string>{"Row"}));
}

// Destroys its own object as soon as it is pressed.
struct SelfDestroyer : engine::Component, engine::IPointerDownHandler, engine::IPointerClickHandler {
    // This destroys the component whose method is running, so nothing may touch its members after
    // the call, and the event system may not go back to the pressed object.
    void OnPointerDown(engine::PointerEventData&) override { engine::Object::DestroyImmediate(&GetGameObject()); }
    void OnPointerClick(engine::PointerEventData&) override { ADD_FAILURE() << "a destroyed object was clicked"; }
};

TEST_F(EventSystemTest, AHandlerMayDestroyWhatItWasPressedOn)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& popup = uitest::MakeImage("Popup", canvas, {400, 300}, {100, 100});
    popup.AddComponent<PointerRecorder>(Log);
    popup.AddComponent<SelfDestroyer>();
    Events->PointerDown({400, 300});
    // The move and the release arrive after the pressed object is gone, so the event system must
    // neither drag nor click it.
    Events->PointerMove({450, 300});
    Events->PointerUp({450, 300});
    EXPECT_EQ(canvas.ChildCount(), 0u);

    // A close button that destroys its window at once.
    GameObject& window = OpenTestWindow(canvas);
    // The window is destroyed from inside the click of its own button, while that click is still
    // being delivered.
    auto closing = UiDriver::Find<engine::Button>(window, "Panel/btnOk").OnClick().Subscribe([&window](const engine::Unit&) {
        engine::Object::DestroyImmediate(&window);
    });
    UiDriver::Click(window, "Panel/btnOk");
    EXPECT_EQ(canvas.ChildCount(), 0u);
    Events->PointerMove({10, 10});
    // The clicked button went with its window; the selection has to be null and not a pointer to a
    // destroyed object.
    EXPECT_EQ(Events->SelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, BackKeyCountsOnlyInTheFrameItWentDown)
{
    RunFrame();
    EXPECT_FALSE(Events->IsBackKeyDown());
    // The key counts at once, without a frame in between, and the next frame clears it.
    Events->PressBack();
    EXPECT_TRUE(Events->IsBackKeyDown());
    RunFrame();
    EXPECT_FALSE(Events->IsBackKeyDown());
}

TEST_F(EventSystemTest, PressingElsewhereEndsTheSelection)
{
    GameObject& canvas = uitest::MakeCanvas("Canvas");
    GameObject& window = OpenTestWindow(canvas);
    // A click also selects the button, which gives the press below something to end.
    UiDriver::Click(window, "Panel/btnOk");
    EXPECT_EQ(Events->SelectedGameObject(), &UiDriver::Find(window, "Panel/btnOk"));
    // The point lies outside the window and hits nothing; pressing empty space is enough to drop
    // the selection.
    Events->PointerDown({10, 10});
    Events->PointerUp({10, 10});
    EXPECT_EQ(Events->SelectedGameObject(), nullptr);
}

} // namespace
