// The build and move controller under the pointer: a long press on the farm
// starts moving the object with the same finger, the drag moves it cell by
// cell with the camera held still, and the camera follows when the finger
// nears a screen edge.

#include "game/Map/Editor/EditorFixture.h"

#include "Map/Editor/MapEditorMoveTouchController.h"
#include "Map/MapTouchController.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using State = EditorController::State;

class MapEditorMoveTouchControllerTest : public test::EditorFixture {
protected:
    // A press held until the long press fires on the farm's own controller.
    void LongPress(engine::Vector2 at)
    {
        Press(at);
        for (int frame = 0; frame < 80 && Editor().CurrentState == State::NONE; ++frame) {
            Frame();
        }
        Editing();
    }
};

TEST_F(MapEditorMoveTouchControllerTest, ALongPressStartsAMoveThatTheSameFingerDrags)
{
    LookAt(BENCH_CELL);
    LongPress(PointerOver(BENCH_CELL));
    ASSERT_EQ(Editor().CurrentState, State::MOVE_OBJECT);
    EXPECT_EQ(Held(), &Shown(1));
    EXPECT_FALSE(Map().ViewPort->IsDragAvailable) << "the camera stays put while the object is dragged";

    MoveTo(PointerOver({BENCH_CELL.x - 3, BENCH_CELL.y}));
    EXPECT_EQ(Shown(1).Position(), (IsoCell{BENCH_CELL.x - 3, BENCH_CELL.y}));
    Release();
    EXPECT_TRUE(Map().ViewPort->IsDragAvailable);
    EXPECT_EQ(Editor().CurrentState, State::MOVE_OBJECT) << "lifting the finger does not place it";

    EXPECT_TRUE(Editor().Commit());
    EXPECT_EQ(Commands(), std::vector<std::string>{"objmove x=17 y=66"});
}

TEST_F(MapEditorMoveTouchControllerTest, EachChangeOfCellMovesTheObjectOnce)
{
    LookAt(BENCH_CELL);
    Editor().StartMoveObject(Shown(1));
    Editing();
    int moves = 0;
    Shown(1).OnChangePositionEvent.Add([&moves] { ++moves; });
    Press(PointerOver(BENCH_CELL));
    MoveTo(PointerOver(BENCH_CELL));
    EXPECT_EQ(moves, 0) << "the cell it already stands on changes nothing";
    MoveTo(PointerOver({BENCH_CELL.x, BENCH_CELL.y + 1}));
    MoveTo(PointerOver({BENCH_CELL.x, BENCH_CELL.y + 1}));
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(Shown(1).Position(), (IsoCell{BENCH_CELL.x, BENCH_CELL.y + 1}));
}

TEST_F(MapEditorMoveTouchControllerTest, NearAScreenEdgeTheCameraFollowsTheFinger)
{
    LookAt(BENCH_CELL);
    Editor().StartMoveObject(Shown(1));
    Editing();
    Press(PointerOver(BENCH_CELL));
    const engine::Camera& camera = *engine::Camera::Main();
    const float before = camera.GetTransform().Position().x;
    MoveTo({400, 300 - 40});
    Frames(40);
    EXPECT_NEAR(camera.GetTransform().Position().x, before, 0.01f) << "away from the edges it stays";

    // 795 of 800 pixels: within half an inch (80 pixels at 160 dpi) of the right edge.
    const float pointer = camera.ScreenToWorldPoint({795, 300, 0}).x;
    MoveTo({795, 300});
    Frames(6);
    const float halfway = (before + pointer) / 2;
    const float now = camera.GetTransform().Position().x;
    EXPECT_GT((now - before) * (pointer - before), 0.0f) << "towards the finger";
    EXPECT_LT(std::abs(now - before), std::abs(halfway - before) + 0.01f) << "no further than halfway in the first step";
}

} // namespace
