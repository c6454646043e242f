// The farm editor's map input: a drag moves any object and can be undone and
// redone, Left Control drags a copy whose undo takes it out of the model, the
// right button puts a dragged object back, Space removes. Nothing is sent.

#include "game/Map/Editor/EditorFixture.h"

#include "FarmEditor/EditorCommandSystem.h"
#include "Map/Components/MapEditorCommandSystemComponent.h"
#include "Map/Editor/FarmEditor/MapEditorDragAndMoveTouchController.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Keyboard.h"

#include <gtest/gtest.h>

namespace {

// Tests press, move and release a simulated pointer over map cells, then compare the scene object,
// the user's model and the undo history.
class MapEditorDragAndMoveTouchControllerTest : public test::EditorFixture {
protected:
    MapEditorDragAndMoveTouchControllerTest()
    {
        // The camera is turned to the bench first, so that its cell is on the screen when a test
        // presses there.
        LookAt(BENCH_CELL);
        // Controller is a plain pointer to the object the map holds, so it must not be used after
        // another touch controller is set.
        Controller = &Map().SetTouchController<MapEditorDragAndMoveTouchController>();
        Controller->SetInput(Input);
    }
    // Keyboard state is global. Clearing it here keeps a key that a stopped test left down from
    // reaching the next test.
    ~MapEditorDragAndMoveTouchControllerTest() override { engine::Keyboard::Clear(); }

    void Drag(IsoCell from, IsoCell to)
    {
        Press(PointerOver(from));
        MoveTo(PointerOver(to));
        Release();
    }
    static EditorCommandSystem& History()
    {
        return *Map().GetMapComponent<MapEditorCommandSystemComponent>()->CommandSystem();
    }

    MapEditorDragAndMoveTouchController* Controller = nullptr;
};

TEST_F(MapEditorDragAndMoveTouchControllerTest, ADragIsOneUndoableMoveOfModelAndSceneTogether)
{
    const IsoCell to{BENCH_CELL.x, BENCH_CELL.y + 2};
    Drag(BENCH_CELL, to);
    // The scene object and the model object keep their positions separately, so each step below
    // checks both.
    UserMapObject& bench = *Farm()[1];
    EXPECT_EQ(Shown(1).Position(), to);
    EXPECT_EQ(bench.Position().y, to.y);
    EXPECT_TRUE(Map().ViewPort->IsDragAvailable) << "the camera is free again once nothing is held";

    // One undo takes back the whole drag of two cells, from y + 2 to y, so the drag is recorded as
    // a single command.
    History().Undo();
    EXPECT_EQ(Shown(1).Position(), BENCH_CELL);
    EXPECT_EQ(bench.Position().y, BENCH_CELL.y);
    History().Redo();
    EXPECT_EQ(Shown(1).Position(), to);
    EXPECT_EQ(bench.Position().y, to.y);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MapEditorDragAndMoveTouchControllerTest, LeftControlDragsACopyWhoseUndoTakesItOutOfTheModel)
{
    const std::size_t objects = Farm().MapObjects().size();
    engine::Keyboard::KeyDown(engine::Keyboard::LeftControl);
    Press(PointerOver(BENCH_CELL));
    // The key is up again before the pointer moves, which shows that the press alone decides
    // between a copy and a plain move.
    engine::Keyboard::KeyUp(engine::Keyboard::LeftControl);
    MoveTo(PointerOver({BENCH_CELL.x, BENCH_CELL.y + 2}));
    Release();

    EXPECT_EQ(Shown(1).Position(), BENCH_CELL) << "the pressed object stays";
    ASSERT_EQ(Farm().MapObjects().size(), objects + 1);
    // The map is ordered by id, so its last entry has the highest one, which is taken to be the
    // new copy's.
    const int copyId = Farm().MapObjects().rbegin()->first;
    EXPECT_EQ(Shown(copyId).Position(), (IsoCell{BENCH_CELL.x, BENCH_CELL.y + 2}));

    // Two undos are needed to get back to the old object count, where a plain drag takes one.
    History().Undo();
    History().Undo();
    Frame();
    EXPECT_EQ(Farm().MapObjects().size(), objects);
    EXPECT_EQ(Map().GetById(copyId), nullptr);
}

TEST_F(MapEditorDragAndMoveTouchControllerTest, TheRightButtonPutsADraggedObjectBack)
{
    Press(PointerOver(BENCH_CELL));
    MoveTo(PointerOver({BENCH_CELL.x, BENCH_CELL.y + 2}));
    // The primary button is still held, as Release() has not been called, so the right button
    // arrives in the middle of the drag. The input is read during the frame, so the flag has to be
    // set before it and dropped after it.
    Input.SecondaryHeld = true;
    Frame();
    Input.SecondaryHeld = false;
    EXPECT_EQ(Controller->MovedObject(), nullptr);
    EXPECT_EQ(Shown(1).Position(), BENCH_CELL);
    // The position alone would not prove that the object was placed again; the tile matrix must
    // count it on its cell too.
    EXPECT_TRUE(Map().TileMatrix->IsTileWithObjects(BENCH_CELL));
}

TEST_F(MapEditorDragAndMoveTouchControllerTest, SpaceRemovesAnObjectUntilUndone)
{
    engine::Keyboard::KeyDown(' ');
    Press(PointerOver(BENCH_CELL));
    engine::Keyboard::KeyUp(' ');
    Release();
    // A frame passes before the scene is checked, here after the removal and below after the undo,
    // so that both changes have reached it.
    Frame();
    EXPECT_EQ(Farm()[1], nullptr);
    EXPECT_EQ(Map().GetById(1), nullptr);

    History().Undo();
    Frame();
    EXPECT_NE(Farm()[1], nullptr);
    EXPECT_NE(Map().GetById(1), nullptr);
}

} // namespace
