/*
 * Drives the touch controller with scripted presses, holds, moves and releases and compares the
 * ordered log of the events it raises. The fixture builds a camera, a world with a view port and a
 * controller whose events each append a string. A test aims the camera with Look, steps frames
 * through Down, Hold and Up, then empties the log with Take and compares it. The view port and the
 * controller read the same fake input, so a moved touch can become a drag, whose release must not
 * count as a tap.
 */
#include "IsoEngine/IsoBaseTouchController.h"

#include "game/IsoEngine/FakePointerInput.h"
#include "game/IsoEngine/IsoWorldFixture.h"

#include "engine/core/Screen.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SortingGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The pointer stays at the screen's centre, which the camera puts on the
// world point under test; objects are picked through box colliders.
class IsoBaseTouchControllerTest : public IsoWorldFixture {
protected:
    // The middle of the 800 by 600 screen set in the constructor.
    static constexpr engine::Vector2 CENTRE{400.0f, 300.0f};

    IsoBaseTouchControllerTest()
    {
        engine::Screen::SetSize(800, 600);
        engine::Screen::SetDpi(160.0f);
        auto& eye = engine::GameObject::Create("Camera");
        eye.SetTag(engine::Camera::MainCameraTag);
        Lens = &eye.AddComponent<engine::Camera>();
        MakeWorld(Field(10, 10));
        auto& border = engine::GameObject::Create("Border", &World->GetGameObject());
        border.AddComponent<engine::BoxCollider2D>().SetSize({100.0f, 100.0f});
        World->ViewPort->SetInput(Input);
        World->ViewPort->Init(1.0f, 10.0f, 5.0f, World);
        Frame();
        Controller = &World->SetTouchController<IsoBaseTouchController>();
        Controller->SetInput(Input);
        // The handlers attach to the controller's own events, so it has to exist by now.
        Record();
        Input.Position = CENTRE;
    }
    ~IsoBaseTouchControllerTest() override
    {
        // Screen settings are static and outlive the fixture, so they are put back to zero for
        // later tests.
        engine::Screen::SetSize(0, 0);
        engine::Screen::SetDpi(0.0f);
    }

    // Moves the camera instead of the pointer, so the given world point comes to lie under CENTRE.
    void Look(engine::Vector3 point) { Lens->GetTransform().SetPosition({point.x, point.y, 0.0f}); }
    IsoObject& Pickable(IsoCell anchor, engine::Vector2 size = {1.0f, 1.0f})
    {
        // The object occupies one cell, but its collider may be much larger, which lets tests
        // overlap objects standing on different cells.
        auto& isoObject = Place({1, 1}, anchor);
        isoObject.GetGameObject().AddComponent<engine::BoxCollider2D>().SetSize(size);
        return isoObject;
    }
    void Down()
    {
        // The button flag lasts for one frame. The touch stays on as stationary, so later frames
        // see a finger still held until Up.
        Input.WentDown = true;
        Input.Touches = {{TouchPhase::Began, CENTRE}};
        Frame();
        Input.WentDown = false;
        Input.Touches = {{TouchPhase::Stationary, CENTRE}};
    }
    void Up()
    {
        Input.WentUp = true;
        // Releases where the touch last was, so a drag ends at its final position; without a touch
        // it falls back to CENTRE.
        Input.Touches = {{TouchPhase::Ended, Input.Touches.empty() ? CENTRE : Input.Touches.front().Position}};
        Frame();
        Input.WentUp = false;
        Input.Touches.clear();
    }
    // The division is cut to a whole number and one frame is added, so the hold is never shorter
    // than asked.
    void Hold(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }
    void Record()
    {
        // Builds one handler per event name, logging entries such as "down:barn".
        const auto name = [this](const char* event) {
            return [event, this](IsoObject* isoObject) { Log.push_back(std::string(event) + ":" + isoObject->GetGameObject().Name()); };
        };
        Controller->OnObjectDownEvent.Add(name("down"));
        Controller->OnObjectUpEvent.Add(name("up"));
        Controller->OnObjectPreventedUpEvent.Add(name("prevented"));
        Controller->OnObjectLongClickEvent.Add(name("long"));
        Controller->OnObjectMoveEvent.Add(name("move"));
        Controller->TouchStart.Add([this] { Log.push_back("start"); });
        Controller->OnWorldPointClickEvent.Add([this](engine::Vector3) { Log.push_back("click"); });
        Controller->OnWorldPointClickNoObjectEvent.Add([this](engine::Vector3) { Log.push_back("ground"); });
        Controller->OnTileDownEvent.Add([this](IsoCell cell, TileBaseType) {
            Log.push_back("tiledown:" + std::to_string(cell.x) + "," + std::to_string(cell.y));
        });
        Controller->OnTileUpEvent.Add([this](IsoCell cell, TileBaseType) {
            Log.push_back("tileup:" + std::to_string(cell.x) + "," + std::to_string(cell.y));
        });
    }
    // Empties the log while returning it, so each check sees only the events since the previous
    // Take.
    std::vector<std::string> Take() { return std::exchange(Log, {}); }

    FakePointerInput Input;
    engine::Camera* Lens = nullptr;
    IsoBaseTouchController* Controller = nullptr;
    std::vector<std::string> Log;
};

using TouchEvents = std::vector<std::string>;

TEST_F(IsoBaseTouchControllerTest, OverlappingObjectsResolveBySortingOrderThenNearestDepth)
{
    auto& back = Pickable({6, 6}, {4.0f, 4.0f});
    auto& front = Pickable({5, 5}, {4.0f, 4.0f});
    back.GetGameObject().SetName("back");
    front.GetGameObject().SetName("front");
    // Guards the premise of the first check: with equal sorting orders the object with the smaller
    // index is the nearer one and wins.
    ASSERT_LT(front.ZIndexWithAdditional(), back.ZIndexWithAdditional());
    Look(back.WorldPosition());

    Down();
    Up();
    EXPECT_EQ(Take(), (TouchEvents{"start", "down:front", "click", "up:front"})) << "equal orders: the nearer one";

    // The sorting order is compared before depth, so the object farther back now takes the press.
    back.SortingGroup->SetSortingOrder(200);
    Down();
    Up();
    EXPECT_EQ(Take(), (TouchEvents{"start", "down:back", "click", "up:back"})) << "a higher sorting order wins";

    back.SetIsTouchAvailable(false);
    Down();
    Up();
    EXPECT_EQ(Take(), (TouchEvents{"start", "down:front", "click", "up:front"})) << "untouchable objects are skipped";
}

TEST_F(IsoBaseTouchControllerTest, EmptyGroundRaisesTileEventsAndSlidesReportEachNewObject)
{
    // No object stands here, so the press reports the tile, and the release adds a ground click
    // before the tile's up event.
    Look(World->TileMatrix->GetCellCenterWorld({3, 3}));
    Down();
    Up();
    EXPECT_EQ(Take(), (TouchEvents{"start", "tiledown:3,3", "click", "ground", "tileup:3,3"}));

    auto& hen = Pickable({7, 7});
    auto& cow = Pickable({9, 9});
    hen.GetGameObject().SetName("hen");
    cow.GetGameObject().SetName("cow");
    Down();
    // Drops the events of the press, leaving only those of the slide.
    Take();
    for (const IsoObject* over : {&hen, &cow, &hen}) {
        Look(over->WorldPosition());
        // The second frame over the same object must add nothing. Returning to the hen later
        // counts as a change again.
        Frames(2);
    }
    EXPECT_EQ(Take(), (TouchEvents{"move:hen", "move:cow", "move:hen"})) << "one event per change";
}

TEST_F(IsoBaseTouchControllerTest, ALongPressPreventsItsTapAndLeavesTheNextTapAlone)
{
    auto& barn = Pickable({5, 5}, {6.0f, 6.0f});
    barn.GetGameObject().SetName("barn");
    Look(barn.WorldPosition());

    Down();
    // Long enough for a long press, where half a second in a later test is not. The release then
    // still logs the click, but "prevented" replaces "up".
    Hold(1.0f);
    Up();
    EXPECT_EQ(Take(), (TouchEvents{"start", "down:barn", "long:barn", "click", "prevented:barn"}));

    // Sets up a leftover: this long press ends in a drag, whose release logs nothing, so its state
    // could leak into the next tap.
    Down();
    Hold(1.0f);
    Take();
    // The touch moves 40 and then 60 pixels from CENTRE, after which the view port must report a
    // drag.
    Input.Touches = {{TouchPhase::Moved, {440.0f, 300.0f}}};
    Frame();
    Input.Touches = {{TouchPhase::Moved, {460.0f, 300.0f}}};
    Frame();
    ASSERT_TRUE(World->ViewPort->IsDrag());
    Up();
    EXPECT_EQ(Take(), TouchEvents{}) << "a release during a drag is no tap";
    // Gives the view port time to finish the drag after the release; a press during it would not
    // test a plain tap.
    Frames(200);
    ASSERT_FALSE(World->ViewPort->IsDrag());

    Down();
    Up();
    EXPECT_EQ(Take(), (TouchEvents{"start", "down:barn", "click", "up:barn"})) << "the old long press is forgotten";
}

// The camera steps before the controller: a drag held still before its release
// does not glide and ends in the release frame, which is still no tap.
TEST_F(IsoBaseTouchControllerTest, ADragHeldStillBeforeItsReleaseIsNoTap)
{
    auto& barn = Pickable({5, 5}, {6.0f, 6.0f});
    barn.GetGameObject().SetName("barn");
    Look(barn.WorldPosition());
    Down();
    Input.Touches = {{TouchPhase::Moved, {440.0f, 300.0f}}};
    Frame();
    Input.Touches = {{TouchPhase::Moved, {460.0f, 300.0f}}};
    Frame();
    Input.Touches = {{TouchPhase::Stationary, {460.0f, 300.0f}}};
    // The touch rests at its last place long enough that the release starts no glide, unlike in
    // the test above.
    Hold(0.2f);
    ASSERT_TRUE(World->ViewPort->IsDrag());
    // Discards the press and whatever the drag logged, so the next check covers the release alone.
    Take();
    Up();
    EXPECT_FALSE(World->ViewPort->IsDrag()) << "no glide after a pause";
    EXPECT_EQ(Take(), TouchEvents{}) << "the drag's release is no tap";

    Down();
    Up();
    EXPECT_EQ(Take(), (TouchEvents{"start", "down:barn", "click", "up:barn"})) << "the next press taps again";
}

TEST_F(IsoBaseTouchControllerTest, APressReleasedEarlyOrOverTheInterfaceIsNoLongPress)
{
    auto& barn = Pickable({5, 5}, {6.0f, 6.0f});
    barn.GetGameObject().SetName("barn");
    Look(barn.WorldPosition());
    Down();
    // Released before the long press is due, so this is an ordinary tap.
    Hold(0.5f);
    Up();
    // If the press timer kept running after the release, a "long" entry would appear within this
    // second.
    Hold(1.0f);
    EXPECT_EQ(Take(), (TouchEvents{"start", "down:barn", "click", "up:barn"}));

    Look(World->TileMatrix->GetCellCenterWorld({1, 8}));
    // The interface is added only now, so the first half of the test runs without one. The panel
    // sits at CENTRE, right under the pointer.
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    auto& canvas = uitest::MakeCanvas("Canvas");
    uitest::MakeImage("panel", canvas, CENTRE, {200.0f, 200.0f});
    Down();
    Hold(1.0f);
    Up();
    // The hold lasts as long as a long press, yet neither a tile event, a click nor a long press
    // is logged.
    EXPECT_EQ(Take(), TouchEvents{"start"}) << "a tap over a panel only starts a touch";
}

TEST_F(IsoBaseTouchControllerTest, PickingFollowsCollidersThatMoveOrStopAndNeverReachesUnderAPanel)
{
    auto& mill = Pickable({5, 5}, {4.0f, 4.0f});
    auto& well = Pickable({1, 9}, {4.0f, 4.0f});
    mill.GetGameObject().SetName("mill");
    well.GetGameObject().SetName("well");
    // The camera stays on the mill for every step, so what is picked changes only through the
    // colliders and the panel.
    Look(mill.WorldPosition());
    // The steps build on each other: each Change acts on the world the previous one left, so their
    // order matters.
    struct Step {
        const char* Name;
        std::function<void()> Change;
        TouchEvents Events;
    };
    const Step steps[] = {
        {"the mill alone", [] {}, {"start", "down:mill", "click", "up:mill"}},
        {"the well moved in front of it", [&] { well.SetPosition({4, 4}); }, {"start", "down:well", "click", "up:well"}},
        {"the well's collider disabled",
            [&] { well.GetGameObject().GetComponent<engine::BoxCollider2D>()->SetEnabled(false); },
            {"start", "down:mill", "click", "up:mill"}},
        {"the well's collider back and the well moved away",
            [&] {
                // Enabled again and moved away in one step: picking at the old position would
                // still find the well and fail the check.
                well.GetGameObject().GetComponent<engine::BoxCollider2D>()->SetEnabled(true);
                well.SetPosition({9, 1});
            },
            {"start", "down:mill", "click", "up:mill"}},
        // The panel takes the press: no tap reaches the map, which only learns
        // what lies under the pointer, as for a drag out of a panel.
        {"a panel over both",
            [] {
                engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
                uitest::MakeImage("panel", uitest::MakeCanvas("Canvas"), CENTRE, {200.0f, 200.0f});
            },
            {"start", "move:mill"}},
    };
    for (const Step& step : steps) {
        step.Change();
        Down();
        // The release is part of every expected list; over the panel it must add nothing after
        // "move:mill".
        Up();
        EXPECT_EQ(Take(), step.Events) << step.Name;
    }
}

} // namespace
