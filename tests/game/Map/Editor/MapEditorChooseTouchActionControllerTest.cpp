// The desktop actions: a click turns an object on the spot (placed again, so
// the tile matrix holds the turned footprint, and sent even over an overlap)
// or puts it into the store; the cursor icon tells which; a right click ends
// the action.

#include "game/Map/Editor/EditorFixture.h"

#include "Map/Editor/MapEditorChooseTouchActionController.h"
#include "User/Map/UserMapObject.h"
#include "User/MapStore/UserMapStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using State = EditorController::State;
using Action = MapEditorChooseTouchActionController::EditorTouchAction;

// Tests pick an action through the editor's state and then call the resulting touch controller
// directly, or feed it mouse input over frames. Objects 1, 2 and 3 are the bench, the fence and
// the shed.
class MapEditorChooseTouchActionControllerTest : public test::EditorFixture {
protected:
    static constexpr int SHED_ID = 3;

    MapEditorChooseTouchActionControllerTest()
    {
        SetFarm(R"({"map":[[1,100,20,66,0],[2,101,24,66,0],[3,771,30,70,0]]})");
        // Frames have to pass after the farm is set, before the tests look up its objects in the
        // scene.
        Frames(3);
    }
    // The state decides which touch controller the map gets, and the reference cast throws
    // std::bad_cast if it is another type. The returned reference is good only as long as that
    // controller stays in place.
    MapEditorChooseTouchActionController& Choose(State state)
    {
        Editor().SetState(state);
        return dynamic_cast<MapEditorChooseTouchActionController&>(*Editing());
    }
};

TEST_F(MapEditorChooseTouchActionControllerTest, RotateTurnsTheObjectPlacesItAgainAndSendsTheTurnEvenOverAnOverlap)
{
    // Turned, the 3 x 1 shed at (30, 70) covers (30, 68) to (30, 70): the bench put at (30, 68) is in the way.
    SetFarm(R"({"map":[[1,100,30,68,0],[2,101,24,66,0],[3,771,30,70,0]]})");
    Frames(2);
    MapEditorChooseTouchActionController& choose = Choose(State::PC_ROTATE_OBJECT);
    MapObject& shed = Shown(SHED_ID);

    // Unturned, the shed covers (28, 70) to (30, 70); turned, (30, 68) to (30, 70). The checks use
    // (30, 69), covered only when turned and clear of the bench, and (28, 70), covered only when
    // unturned. (30, 70) would tell nothing, since it is covered both ways.
    choose.OnObjectDown(&shed);
    EXPECT_TRUE(shed.IsRotated());
    EXPECT_TRUE(shed.UserMapObject->IsRotated);
    EXPECT_TRUE(Map().TileMatrix->IsTileWithObjects({30, 69})) << "the turned footprint is in the matrix";
    EXPECT_FALSE(Map().TileMatrix->IsTileWithObjects({28, 70})) << "the old one is not";
    EXPECT_EQ(Map().TileMatrix->GetTileObjectsCount({30, 68}), 2) << "the shed overlaps the bench";
    EXPECT_EQ(Commands(), std::vector<std::string>{"objmove x=30 y=70 r=1"});

    // The second click turns the shed back. Its command has no r field, so the turn is written
    // only when the object is rotated. The count on the bench's cell falls from 2 to 1, not to 0:
    // taking the shed off must not clear the other object there.
    choose.OnObjectDown(&shed);
    EXPECT_FALSE(shed.IsRotated());
    EXPECT_EQ(Map().TileMatrix->GetTileObjectsCount({30, 68}), 1) << "the bench still counts on its cell";
    EXPECT_FALSE(Map().TileMatrix->IsTileWithObjects({30, 69}));
    EXPECT_TRUE(Map().TileMatrix->IsTileWithObjects({28, 70}));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"objmove x=30 y=70 r=1", "objmove x=30 y=70"}));

    // The list keeps its two commands, so a refused turn sends nothing at all.
    choose.OnObjectDown(&Shown(2));
    EXPECT_EQ(Commands().size(), 2u) << "the fence cannot move";
}

TEST_F(MapEditorChooseTouchActionControllerTest, StorePutsAStorableObjectAwayAndNothingElse)
{
    MapEditorChooseTouchActionController& choose = Choose(State::PC_STORE_OBJECT);
    choose.OnObjectDown(&Shown(2));
    EXPECT_TRUE(Commands().empty()) << "the fence cannot be stored";

    // A handle instead of a raw pointer, because the object is destroyed by the click: the handle
    // then tests false, where a pointer would dangle.
    engine::Handle<MapObject> bench(&Shown(1));
    choose.OnObjectDown(bench.Get());
    Frame();
    EXPECT_FALSE(bench);
    EXPECT_EQ(Commands(), std::vector<std::string>{"objputstore"});
    EXPECT_EQ(Game::User->Store->GetEntityCount(*EntityOf(BENCH)), 1);
    // Storing one object does not end the action, so several can be put away in a row.
    EXPECT_EQ(Editor().CurrentState, State::PC_STORE_OBJECT) << "the action goes on";
}

TEST_F(MapEditorChooseTouchActionControllerTest, TheCursorIconShowsWhatAClickWouldDo)
{
    LookAt({24, 66});
    // One controller serves all the cases. Its own SetState switches the action in the loop, while
    // the editor stays in PC_STORE_OBJECT.
    MapEditorChooseTouchActionController& choose = Choose(State::PC_STORE_OBJECT);
    struct Case {
        const char* Name;
        Action Chosen;
        IsoCell Over;
        std::string_view Icon;
    };
    // Only the store icon depends on what lies under the cursor: it becomes the cancel icon over
    // the fence, which cannot be stored, and stays over empty ground. Rotate keeps its own icon
    // even over the fence, although a click there would turn nothing.
    for (const Case& c : {Case{"store over the fence", Action::Store, FENCE_CELL, MapEditorChooseTouchActionController::CANCEL_ICON},
             Case{"store over the bench", Action::Store, BENCH_CELL, MapEditorChooseTouchActionController::STORE_ICON},
             Case{"store over the ground", Action::Store, {22, 62}, MapEditorChooseTouchActionController::STORE_ICON},
             Case{"rotate", Action::Rotate, FENCE_CELL, MapEditorChooseTouchActionController::ROTATE_ICON},
             Case{"move", Action::Move, FENCE_CELL, MapEditorChooseTouchActionController::MOVE_ICON}}) {
        choose.SetState(c.Chosen);
        // No frame runs between setting the position and asking for the icon, so the icon is
        // worked out from the input at the time of the call.
        Input.Position = PointerOver(c.Over);
        EXPECT_EQ(choose.GetIconPathByState(), c.Icon) << c.Name;
    }
}

TEST_F(MapEditorChooseTouchActionControllerTest, ARightClickEndsTheAction)
{
    Choose(State::PC_ROTATE_OBJECT);
    Input.Position = {400, 300};
    Input.SecondaryWentUp = true;
    Frame();
    // The flag describes a single frame's event and is reset by hand; left on, the next frame
    // would see a second right click.
    Input.SecondaryWentUp = false;
    EXPECT_EQ(Editor().CurrentState, State::NONE);
    // The state is already NONE after the first frame; the return of the map's default touch
    // controller is checked one frame later.
    Frame();
    EXPECT_EQ(Map().TouchController.Get(), Map().DefTouchController.Get());
}

} // namespace
