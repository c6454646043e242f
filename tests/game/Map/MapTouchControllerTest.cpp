// The farm's touch controller driven by the pointer: taps, long presses, taps
// on the ground and on locked expansions, and presses that start over the UI.

#include "game/IsoEngine/FakePointerInput.h"
#include "game/Map/MapSceneFixture.h"

#include "Map/Components/MapAbstractComponent.h"
#include "Map/Components/MapObjectAbstractComponent.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapTouchController.h"
#include "Static/Expansions/Expansion.h"
#include "Static/Expansions/Expansions.h"
#include "Static/StaticData.h"
#include "Core/GameTime.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/Expansions/UserMapExpansion.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ShapeRenderer.h"
#include "engine/scene/SortingGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Records the clicks its object hands on; answers with `Pass`.
class ClickRecorder : public MapObjectAbstractComponent {
public:
    // Shared by all recorders, as the test has no other tie to them: the fixture points it at its
    // own list before the first tap and sets it to null on teardown, so a recorder may only be
    // clicked in between.
    static inline std::vector<std::string>* Log = nullptr;
    bool Pass = true;
    std::string Name = "recorder";

    bool OnClick() override
    {
        // Logged before the answer is given, so a recorder that stops the walk still shows up in
        // the list.
        Log->push_back(Name);
        return Pass;
    }
};

// Named after ranked classes, so they take those classes' ranks.
namespace taps {
class MapObjectClickComponent : public ClickRecorder {};
class StoryObjectClickScriptComponent : public ClickRecorder {};
} // namespace taps

// Records the cells tapped on its map; answers with `Pass`.
class TileRecorder : public MapAbstractComponent {
public:
    static inline std::vector<std::string>* Log = nullptr;
    bool Pass = true;

    bool onTileUp(IsoCell cell) override
    {
        Log->push_back("tile " + std::to_string(cell.x) + ":" + std::to_string(cell.y));
        return Pass;
    }
};

// Loads a farm with one locked expansion and drives its touch controller with a fake pointer.
// Clicks, tapped cells, expansion offers and move requests all end up in one list, so a single
// comparison checks what happened and in which order, and an empty list rules out all four.
class MapTouchControllerTest : public test::MapSceneFixture {
protected:
    MapTouchControllerTest()
    {
        // The static expansion goes in before the user's maps are created, and the expansion test
        // later finds the user's side of it under the same id, 1001.
        auto expansion = std::make_shared<Expansion>();
        expansion->Id = 1001;
        (*Game::Static->Expansions->All)[1001] = expansion;
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        // Object 1 at (20, 66) is the bench that most tests press. Object 2 at (36, 78) is a fence
        // on a cell of the locked expansion.
        SetFarm(R"({"map":[[1,100,20,66,0],[2,101,36,78,0],[3,100,26,62,0]]})");
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
        Controller = dynamic_cast<MapTouchController*>(Game::Map()->TouchController.Get());
        // The controller and the view port belong to the loaded map, so they can take the fake
        // pointer only now. Both get the same one, so that they see the same press.
        Controller->SetInput(Input);
        Game::Map()->ViewPort->SetInput(Input);
        ClickRecorder::Log = &Clicks;
        TileRecorder::Log = &Clicks;
        offers = MapHomeExpansion::BuyOffered.Subscribe([this](MapHomeExpansion&) { Clicks.push_back("offer"); });
        moves = Controller->OnMoveObjectRequest.Subscribe([this](MapObject& object) { Clicks.push_back("move " + std::to_string(object.Id())); });
    }
    ~MapTouchControllerTest() override
    {
        // Both handlers capture this fixture, and BuyOffered is static and outlives it, so the
        // subscriptions end before the list they write to is destroyed.
        offers.Dispose();
        moves.Dispose();
        ClickRecorder::Log = nullptr;
        TileRecorder::Log = nullptr;
    }

    static engine::Vector2 ScreenOf(IsoCell cell)
    {
        std::optional<engine::Vector2> point = Game::Map()->ScreenPointOfCell(cell);
        EXPECT_TRUE(point.has_value());
        return point.value_or(engine::Vector2{});
    }
    void LookAt(IsoCell cell)
    {
        // A screen point depends on where the camera stands, so the frame is stepped here, before
        // a caller asks for one.
        Game::Map()->ViewPort->MoveTo(cell, 0.0f, 3.0f);
        Frame();
    }
    // WentDown holds for exactly one frame. Afterwards the touch stays in place as stationary, so
    // frames that a test runs before Release count as a finger held down.
    void Press(engine::Vector2 at)
    {
        Input.Position = at;
        Input.WentDown = true;
        Input.Touches = {{TouchPhase::Began, at}};
        Frame();
        Input.WentDown = false;
        Input.Touches = {{TouchPhase::Stationary, at}};
    }
    // Ends the touch wherever Input.Position is by now, which lets a test move the pointer between
    // Press and Release.
    void Release()
    {
        Input.WentUp = true;
        Input.Touches = {{TouchPhase::Ended, Input.Position}};
        Frame();
        Input.WentUp = false;
        Input.Touches.clear();
    }
    void Tap(engine::Vector2 at)
    {
        Press(at);
        Release();
    }
    // A point on an object's block, just above its anchor cell's top corner.
    engine::Vector2 OnObject(int id)
    {
        MapObject& object = Shown(id);
        // Centres the object first: the point returned below is good only as long as the camera
        // stays there.
        LookAt(object.Position());
        const engine::Vector3 pivot = object.WorldPosition();
        return engine::Camera::Main()->WorldToScreenPoint({pivot.x, pivot.y - 0.3f, 0}).XY();
    }

    FakePointerInput Input;
    MapTouchController* Controller = nullptr;
    std::vector<std::string> Clicks;
    engine::Disposable offers;
    engine::Disposable moves;
};

// The recorder that answers false ends the walk, so the other one hears nothing; once it answers
// true, the same tap goes on to the second.
TEST_F(MapTouchControllerTest, ATapClicksTheObjectsComponentsUntilOneStopsTheWalk)
{
    MapObject& bench = Shown(1);
    // Added before the other recorder but expected after it: the order follows the ranks of the
    // components, not the order in which they were added.
    bench.AddMapComponent<taps::StoryObjectClickScriptComponent>().Name = "second";
    auto& first = bench.AddMapComponent<taps::MapObjectClickComponent>();
    first.Name = "first";
    first.Pass = false;

    Tap(OnObject(1));
    EXPECT_EQ(Clicks, std::vector<std::string>{"first"});

    first.Pass = true;
    Clicks.clear();
    Tap(OnObject(1));
    EXPECT_EQ(Clicks, (std::vector<std::string>{"first", "second"}));
}

// Keeps the variable panels asked for.
class OpenedPanels : public MapObjectPanels {
public:
    explicit OpenedPanels(std::vector<std::string>& opened) : _opened(opened) {}
    void OpenVariablePanel(MapObject& owner, const std::string& type, int) override
    {
        _opened.push_back(type + " " + std::to_string(owner.Id()));
    }

private:
    // Belongs to the test, which reads the list after this instance has been dropped.
    std::vector<std::string>& _opened;
};

TEST_F(MapTouchControllerTest, ATapOnAnOwnBuildingUnderConstructionOpensItsConstructionPanel)
{
    MapObject& bench = Shown(1);
    bench.UserMapObject->State.SetValue(UserMapObject::STATE_BUILD);
    // Lies 600 ahead of now, so the construction is still running when the tap lands.
    bench.UserMapObject->BuildTime = GameTime::Now() + 600;
    std::vector<std::string> opened;
    MapObjectPanels::SetInstance(std::make_unique<OpenedPanels>(opened));

    Tap(OnObject(1));
    // Drops the recorder while the local list it refers to still exists.
    MapObjectPanels::SetInstance(nullptr);

    EXPECT_EQ(opened, std::vector<std::string>{"BuildingBuildNew 1"});
}

TEST_F(MapTouchControllerTest, APressThatStartsOverTheUiClicksNoObjectUnder)
{
    Shown(1).AddMapComponent<ClickRecorder>();
    const engine::Vector2 at = OnObject(1);
    engine::GameObject& canvas = uitest::MakeCanvas("Canvas");
    canvas.AddComponent<engine::EventSystem>();
    // Placed at the very screen point where the bench is tapped, so the button is the only
    // difference between the two taps.
    uitest::MakeButton("btnOver", canvas, at, {80, 80});
    Frame();

    Tap(at);
    EXPECT_TRUE(Clicks.empty()) << "the button in front takes the press";

    // Takes the button and the event system away at once, with no frame in between, so the next
    // tap already goes through to the bench.
    engine::Object::DestroyImmediate(&canvas);
    Tap(at);
    EXPECT_EQ(Clicks, std::vector<std::string>{"recorder"}) << "without the button the same tap clicks";
}

TEST_F(MapTouchControllerTest, ALongPressOnAnOwnMovableObjectAsksToMoveItAndDoesNotClick)
{
    Shown(1).AddMapComponent<ClickRecorder>();
    Press(OnObject(1));
    // Held without moving for long enough to become a long press. The move request uses the press
    // up, and the release that follows adds no click.
    Frames(60);
    Release();

    EXPECT_EQ(Clicks, std::vector<std::string>{"move 1"});
}

// Each case presses the bench, holds it for a number of frames and checks whether the hint is
// waiting, shown or absent; the release has to clear it in all of them.
TEST_F(MapTouchControllerTest, TheGrabHintWaitsAFifthOfARealSecondAndOnlyWhileLongPressesMayMove)
{
    struct Case {
        const char* name;
        float timeScale;
        bool longClickEnabled;
        int heldFrames;
        bool hintExpected;
    };
    // Twelve frames pass the delay and eight do not. In the second row game time runs at a quarter
    // of its speed, so a hint after the same twelve frames shows that the delay ignores the time
    // scale.
    const Case cases[] = {
        {"held past the delay", 1.0f, true, 12, true},
        {"the game slowed down", 0.25f, true, 12, true},
        {"released before the delay", 1.0f, true, 8, false},
        {"long presses off", 1.0f, false, 12, false},
    };
    // The sample has no arrows' art: the hint has come, as arrows drawn over
    // the objects around the footprint, once it stops waiting.
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(c.timeScale);
        Controller->LongClickEnabled = c.longClickEnabled;
        Press(OnObject(1));
        EXPECT_EQ(Controller->IsDownAnimLoading(), c.longClickEnabled) << c.name;
        Frames(c.heldFrames);
        // Still waiting only where a hint was started and has not come yet: true for the release
        // after 8 frames, false after 12, and false when long presses are off, since nothing was
        // started.
        EXPECT_EQ(Controller->IsDownAnimLoading(), c.longClickEnabled && !c.hintExpected) << c.name;
        const engine::GameObject* hint = Controller->DownAnim();
        ASSERT_EQ(hint != nullptr, c.hintExpected) << c.name;
        if (hint != nullptr) {
            EXPECT_NE(hint->GetComponent<engine::ShapeRenderer>(), nullptr) << c.name;
            const auto* group = hint->GetComponent<engine::SortingGroup>();
            // Fatal, unlike the checks around it, because the next line dereferences the group.
            ASSERT_NE(group, nullptr) << c.name;
            EXPECT_EQ(group->SortingOrder(), MapTouchController::DOWN_ANIM_SORTING_ORDER) << c.name;
        }
        Release();
        EXPECT_FALSE(Controller->IsDownAnimLoading()) << c.name << ": the release takes the hint away";
        EXPECT_EQ(Controller->DownAnim(), nullptr) << c.name;
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(MapTouchControllerTest, APressOnAnObjectReleasedOverTheGroundClicksNothing)
{
    Shown(1).AddMapComponent<ClickRecorder>();
    Press(OnObject(1));
    // The camera still looks at the bench, so this is a point on the ground in the same view. The
    // press began on an object and ends off it, which counts neither as a click nor as a move
    // request.
    Input.Position = ScreenOf({14, 70});
    Input.Touches = {{TouchPhase::Moved, Input.Position}};
    Frame();
    Release();

    EXPECT_TRUE(Clicks.empty());
}

TEST_F(MapTouchControllerTest, LockedExpansionsOfferThemselvesForGroundAndObjectsOnThem)
{
    ASSERT_EQ(Home().Expansions->Expansions().size(), 1U);
    EXPECT_FALSE(Home().Expansions->IsTileAvailable({36, 78}));
    // The same cell and the same object are asked about again at the end of the test, where the
    // purchase is what has changed the answer.
    EXPECT_FALSE(Home().IsTileFree({38, 77}, &Shown(1))) << "a locked cell is never free";
    Shown(2).AddMapComponent<ClickRecorder>();

    Tap(OnObject(2));
    EXPECT_EQ(Clicks, std::vector<std::string>{"offer"}) << "the fence's expansion answers, not the fence";

    Clicks.clear();
    LookAt({41, 77});
    Tap(ScreenOf({41, 77}));
    EXPECT_EQ(Clicks, std::vector<std::string>{"offer"});

    Clicks.clear();
    // The purchase is set in the user's model, and Update brings the scene's expansions in line
    // with it. The camera has not moved since LookAt, so the tap below hits the same cell as
    // before.
    Game::User->Maps->Expansions().at(1001)->IsAvailable = true;
    Home().Expansions->Update();
    Tap(ScreenOf({41, 77}));
    EXPECT_TRUE(Clicks.empty()) << "a bought expansion offers nothing";
    EXPECT_TRUE(Home().IsTileFree({38, 77}, &Shown(1)));
}

TEST_F(MapTouchControllerTest, ATapOnACellGoesToTheMapsComponentsAndThenToItsExpansionWhateverTheyAnswer)
{
    Home().AddMapComponent<TileRecorder>().Pass = false;

    // Raises the event directly, without pointer or camera. The recorder answers false and the
    // offer still follows, unlike a click on an object, where false ends the walk.
    Controller->OnTileUpEvent.Invoke(IsoCell{41, 77}, TileBaseType{});
    EXPECT_EQ(Clicks, (std::vector<std::string>{"tile 41:77", "offer"}));

    Clicks.clear();
    Controller->OnTileUpEvent.Invoke(IsoCell{-5, -5}, TileBaseType{});
    EXPECT_TRUE(Clicks.empty()) << "a cell outside the map reaches nobody";
}

} // namespace
