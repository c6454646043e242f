// The map's editor: made with the map, a state machine that raises OnUpdated
// once per change and gives the map its own touch controller and camera
// gestures back in the states without an editor controller; the estate editor
// hides the characters while editing.

#include "game/Map/MapSceneFixture.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/MapTouchController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using State = EditorController::State;

class EditorControllerTest : public test::MapSceneFixture {
protected:
    EditorControllerTest()
    {
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        EXPECT_TRUE(Load(Farm()));
    }

    static MapBase& Map() { return *Game::Map(); }
    static EditorController& Editor() { return *Map().Editor; }
    // Another controller holds the input and the camera is held still, as while editing.
    static void TakeInputAway()
    {
        Map().SetTouchController<MapTouchController>();
        Map().ViewPort->IsDragAvailable = false;
        Map().ViewPort->IsZoomAvailable = false;
    }
};

TEST_F(EditorControllerTest, EachMapMakesItsEditorIdle)
{
    ASSERT_NE(Map().Editor, nullptr);
    EXPECT_EQ(&Editor().world, &Map());
    EXPECT_EQ(Editor().CurrentState, State::NONE);
    EXPECT_FALSE(Editor().IsWorking());
    EXPECT_EQ(Editor().searchNearPositionFor, std::vector<std::string>{"field"});
    EXPECT_FALSE(Editor().Commit()) << "nothing to confirm";
}

TEST_F(EditorControllerTest, AChangeOfStateRaisesOnUpdatedOnceAndTheSameStateNothing)
{
    int updates = 0;
    auto subscription = Editor().OnUpdated.Subscribe([&updates] { ++updates; });
    Editor().SetState(State::CHOOSE_REGION);
    EXPECT_EQ(Editor().CurrentState, State::CHOOSE_REGION);
    EXPECT_TRUE(Editor().IsWorking());
    EXPECT_EQ(updates, 1);

    Editor().SetState(State::CHOOSE_REGION);
    EXPECT_EQ(updates, 1);

    Editor().Cancel();
    EXPECT_EQ(Editor().CurrentState, State::NONE);
    EXPECT_EQ(updates, 2);
}

TEST_F(EditorControllerTest, StatesWithoutAnEditorControllerGiveTheMapItsOwnBack)
{
    for (State state : {State::STORY_BOMB, State::CHOOSE_SKIN, State::CHOOSE_TILE, State::NONE}) {
        TakeInputAway();
        Editor().SetState(state);
        EXPECT_EQ(Map().TouchController.Get(), Map().DefTouchController.Get()) << EditorController::StateName(state);
        EXPECT_TRUE(Map().ViewPort->IsDragAvailable) << EditorController::StateName(state);
        EXPECT_TRUE(Map().ViewPort->IsZoomAvailable) << EditorController::StateName(state);
    }
}

TEST_F(EditorControllerTest, StatesKeepTheirNumbersAndNames)
{
    EXPECT_EQ(static_cast<int>(State::NONE), 0);
    EXPECT_EQ(static_cast<int>(State::STORY_BOMB), 3);
    EXPECT_EQ(static_cast<int>(State::PC_STORE_OBJECT), 10);
    EXPECT_EQ(EditorController::StateName(State::MOVE_OBJECT), "MOVE_OBJECT");
    EXPECT_EQ(EditorController::StateName(State::PC_ROTATE_OBJECT), "PC_ROTATE_OBJECT");
}

TEST_F(EditorControllerTest, OnlyDynamiteHasATitle)
{
    EXPECT_EQ(Editor().GetEditorTitle(), std::nullopt);
    Editor().SetState(State::STORY_BOMB);
    EXPECT_EQ(Editor().GetEditorTitle(), "dynamite_can_place");
    Editor().SetState(State::CHOOSE_TILE);
    EXPECT_EQ(Editor().GetEditorTitle(), std::nullopt);
}

TEST_F(EditorControllerTest, TheEstateEditorHidesTheCharactersWhileEditing)
{
    EstateEditorController estate(Map());
    MapObject& figure = *Map().Player;
    ASSERT_NE(Map().PlayerComponent(), nullptr);

    estate.SetState(State::CHOOSE_REGION);
    EXPECT_FLOAT_EQ(figure.Alpha(), 0.0f);

    estate.SetState(State::NONE);
    EXPECT_FLOAT_EQ(figure.Alpha(), 1.0f);
}

} // namespace
