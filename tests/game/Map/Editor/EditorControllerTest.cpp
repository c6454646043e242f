// The map's editor: made with the map, a state machine that raises OnUpdated
// once per change and gives the map its own touch controller and camera
// gestures back in the states without an editor controller; the estate editor
// hides the characters while editing. Then the edits: where a shop build
// starts, what a confirm takes and sends, repeat placement, moving, turning,
// storing and cancelling, and the desktop actions' one controller.

#include "game/Map/Editor/EditorFixture.h"
#include "game/Map/MapSceneFixture.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/Editor/MapEditorChooseTouchActionController.h"
#include "Map/Editor/MapEditorMoveTouchController.h"
#include "Map/Editor/MapObjectBuildFromStoreWrapper.h"
#include "Map/Editor/MapObjectBuildWrapper.h"
#include "User/MapStore/UserMapStore.h"
#include "User/Map/UserMapObject.h"
#include "Map/MapTouchController.h"

#include "engine/core/Disposable.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

namespace {

using State = EditorController::State;

class EditorControllerTest : public test::MapSceneFixture {
protected:
    EditorControllerTest()
    {
        SetFarm(R"({"map":[[1,100,20,66,0]]})");
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(Load(Farm()));
    }

    static MapBase& Map() { return *Game::Map(); }
    static EditorController& Editor() { return *Map().Editor; }
    // Another controller holds the input and the camera is held still, as while editing.
    static void TakeInputAway()
    {
        // Without these three changes the checks after SetState would pass even if it gave nothing
        // back, since a fresh map already has its own controller and a free camera.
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
    // The entity types whose tapped shop build looks for a place beside its own kind; a type
    // outside this list starts at its cell or near the screen centre.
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

    // Cancel is itself a change of state, from CHOOSE_REGION to NONE, so it raises the event once
    // more: 1 becomes 2.
    Editor().Cancel();
    EXPECT_EQ(Editor().CurrentState, State::NONE);
    EXPECT_EQ(updates, 2);
}

TEST_F(EditorControllerTest, StatesWithoutAnEditorControllerGiveTheMapItsOwnBack)
{
    // NONE comes last so that it is entered from CHOOSE_TILE. The editor starts in NONE, and as
    // the first entry it would be no change at all.
    for (State state : {State::STORY_BOMB, State::CHOOSE_SKIN, State::CHOOSE_TILE, State::NONE}) {
        // Repeated on each pass, because the pass before has just given the input back.
        TakeInputAway();
        Editor().SetState(state);
        EXPECT_EQ(Map().TouchController.Get(), Map().DefTouchController.Get()) << EditorController::StateName(state);
        EXPECT_TRUE(Map().ViewPort->IsDragAvailable) << EditorController::StateName(state);
        EXPECT_TRUE(Map().ViewPort->IsZoomAvailable) << EditorController::StateName(state);
    }
}

TEST_F(EditorControllerTest, StatesKeepTheirNumbersAndNames)
{
    // Pinning the first, a middle and a late number makes the test fail when a state is inserted
    // or moved between them.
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
    // A second editor on the same map, beside the one the map made for itself; the calls below go
    // to this one.
    EstateEditorController estate(Map());
    MapObject& figure = *Map().Player;
    ASSERT_NE(Map().PlayerComponent(), nullptr);

    estate.SetState(State::CHOOSE_REGION);
    // The figure is hidden by its alpha alone and stays on the map, so leaving the editor only has
    // to bring the alpha back to 1.
    EXPECT_FLOAT_EQ(figure.Alpha(), 0.0f);

    estate.SetState(State::NONE);
    EXPECT_FLOAT_EQ(figure.Alpha(), 1.0f);
}

TEST_F(EditorControllerTest, TheEstateSkinChoiceHoldsAnEditorControllerUntilItEnds)
{
    EstateEditorController estate(Map());
    estate.SetState(State::CHOOSE_SKIN);
    ASSERT_NE(estate.TouchController.Get(), nullptr);
    // The map must use the very controller the estate editor holds, so the two have to be let go
    // together: after NONE the editor holds none and the map is back on its default.
    EXPECT_EQ(Map().TouchController.Get(), estate.TouchController.Get());

    estate.SetState(State::NONE);
    EXPECT_EQ(estate.TouchController.Get(), nullptr);
    EXPECT_EQ(Map().TouchController.Get(), Map().DefTouchController.Get());

    estate.SetState(State::CHOOSE_SKIN);
    estate.EndSelectRegion();
    EXPECT_EQ(estate.CurrentState, State::CHOOSE_SKIN) << "only a region choice ends there";
    // Goes straight from the skin choice to the region choice, without NONE between. The same
    // EndSelectRegion call that was ignored a moment ago now ends the editing.
    estate.SetSelectRegion();
    estate.EndSelectRegion();
    EXPECT_EQ(estate.CurrentState, State::NONE);
}

class EditorControllerEditTest : public test::EditorFixture {
protected:
    // A null wrapper or an emptied handle gives (-1, -1), a cell no test expects, so a failed
    // build shows up as a plain mismatch instead of a crash.
    static IsoCell CellOf(const MapObjectEditorWrapper* wrapper)
    {
        return wrapper != nullptr && wrapper->MapObject ? wrapper->MapObject->Position() : IsoCell{-1, -1};
    }
};

TEST_F(EditorControllerEditTest, AShopBuildStartsWhereItsWayOfStartingSays)
{
    // Fields at (40, 70) and (42, 70): (41, 70) borders both.
    SetFarm(R"({"map":[[1,100,20,66,0],[2,101,24,66,0],[5,772,40,70,0],[6,772,42,70,0]]})");
    Frames(3);
    LookAt({41, 70});
    engine::Promise<void> menu;
    // An empty IsoCell means that no cell was given. The first flag after the menu tells a drag
    // (true) from a tap (false). Here (41, 70) touches the fields at x = 40 and x = 42, while the
    // other free cells around them touch one field each.
    EXPECT_EQ(CellOf(Editor().StartBuildFromShop(ShopItem(FIELD), IsoCell{}, menu, false, false)), (IsoCell{41, 70}))
        << "a tapped field goes beside the fields, where it borders most of them";
    Editor().Cancel();

    // (30, 75) borders no field, so this result shows that a drag skips the search beside the
    // fields.
    EXPECT_EQ(CellOf(Editor().StartBuildFromShop(ShopItem(FIELD), IsoCell{30, 75}, menu, true, false)), (IsoCell{30, 75}))
        << "a dragged one starts under the finger";
    Editor().Cancel();

    // The shed's type is "decor", which is not in searchNearPositionFor, so even a tap keeps the
    // given cell.
    EXPECT_EQ(CellOf(Editor().StartBuildFromShop(ShopItem(SHED), IsoCell{30, 75}, menu, false, false)), (IsoCell{30, 75}))
        << "another type starts at its cell";
    Editor().Cancel();

    // Compared by distance, since the exact free spot depends on what stands around the centre: up
    // to 4 steps, counted along x and y together, are accepted.
    const IsoCell centre = Map().ScreenCentreCell();
    MapObjectEditorWrapper* atCentre = Editor().StartBuildFromShop(ShopItem(SHED), IsoCell{}, menu, false, false);
    const IsoCell free = CellOf(atCentre);
    EXPECT_LE(std::abs(free.x - centre.x) + std::abs(free.y - centre.y), 4) << "without a cell, a free spot around the screen centre";
    EXPECT_TRUE(atCentre != nullptr && atCentre->CanCommit());
    Editor().Cancel();
}

TEST_F(EditorControllerEditTest, ATappedFieldOfFourCellsStandsAWholeFieldBesideTheOthersNeverOnThem)
{
    // The catalogue entity is shared, so the fields already standing and the one being built all
    // become 2 x 2.
    EntityOf(FIELD)->SetSizeX(2);
    EntityOf(FIELD)->SetSizeY(2);
    struct Case {
        const char* fields;
        IsoCell expected;
        const char* why;
    };
    // With 2 x 2 fields, neighbours' anchors lie two cells apart. A field at x = 40 allows 42 on
    // one side and 38 on the other; 42 is also two away from 44, so it borders both in the second
    // case. In the third, 42 is taken and 38 is left.
    const Case cases[] = {
        {"[5,772,40,70,0]", {42, 70}, "one field: a whole field over, on its first side"},
        {"[5,772,40,70,0],[6,772,44,70,0]", {42, 70}, "between two fields, bordering both"},
        {"[5,772,40,70,0],[6,772,42,70,0]", {38, 70}, "the side the second field covers is passed over"},
    };
    for (const Case& c : cases) {
        // The fields of the case before go, so that only this case's stand.
        SetFarm(R"({"map":[[-5,772,0,0,0],[-6,772,0,0,0]]})");
        // Ids 5 and 6 are used again by each case, so the old rows are removed in a call of their
        // own before the new ones are added.
        SetFarm(std::string(R"({"map":[)") + c.fields + "]}");
        Frames(3);
        // The camera looks at the same cell in each case, so different results come from the
        // fields alone.
        LookAt({42, 70});
        MapObjectEditorWrapper* wrapper = Build(FIELD);
        EXPECT_EQ(CellOf(wrapper), c.expected) << c.why;
        EXPECT_TRUE(wrapper != nullptr && wrapper->CanCommit()) << c.why << ": the spot is free";
        Editor().Cancel();
    }
}

TEST_F(EditorControllerEditTest, AFieldWhoseEverySideIsTakenSendsATappedOneToAFreeSpot)
{
    // Benches on all four sides of the one field in view.
    SetFarm(R"({"map":[[5,772,30,70,0],[11,100,31,70,0],[12,100,29,70,0],[13,100,30,71,0],[14,100,30,69,0]]})");
    Frames(3);
    LookAt({30, 70});
    // The field takes one cell here, so its four neighbours (31, 70), (29, 70), (30, 71) and (30,
    // 69) are all benches. Which free cell is found instead is left open; it only has to be one
    // that can be confirmed.
    MapObjectEditorWrapper* wrapper = Build(FIELD);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_TRUE(wrapper->CanCommit()) << "placed at " << CellOf(wrapper).x << " " << CellOf(wrapper).y << ", not on a bench";
    Editor().Cancel();
}

TEST_F(EditorControllerEditTest, TheShopsEntryPointTakesTheCellUnderItsScreenPoint)
{
    LookAt({30, 75});
    // The camera is placed first, because the screen point of a cell depends on the view. The
    // point is one cell off the looked-at (30, 75), so a build that fell back to the screen centre
    // would not pass.
    const engine::Vector2 up = Map().ScreenPointOfCell({31, 75}).value_or(engine::Vector2{});
    MapObjectEditorWrapper* wrapper = Editor().StartBuildFromShop(ShopItem(SHED), up, false);
    EXPECT_EQ(CellOf(wrapper), (IsoCell{31, 75}));
    EXPECT_EQ(Editor().CurrentState, State::BUILD_OBJECT);
    EXPECT_NE(dynamic_cast<MapEditorMoveTouchController*>(Map().TouchController.Get()), nullptr);
}

TEST_F(EditorControllerEditTest, AShopBuildInAnEditorWithoutABuildControllerLeavesNothingOnTheMap)
{
    EstateEditorController estate(Map());
    const std::size_t objects = Map().MapObjects().size();
    engine::Promise<void> menu;
    EXPECT_EQ(estate.StartBuildFromShop(ShopItem(SHED), IsoCell{30, 70}, menu, false, false), nullptr);
    EXPECT_EQ(estate.CurrentState, State::NONE);
    // The objects are counted after a frame, so one whose removal waits for the frame's end is
    // gone by then.
    Frame();
    EXPECT_EQ(Map().MapObjects().size(), objects) << "no unbuilt object stays";
    EXPECT_FALSE(Map().TileMatrix->IsTileWithObjects({30, 70}));
}

TEST_F(EditorControllerEditTest, ASecondShopBuildCancelsTheHeldOne)
{
    // Enough for exactly one shed: a charge for the cancelled first build would make the confirm
    // of the second fail.
    GiveCoins(PRICE);
    const std::size_t objects = Map().MapObjects().size();
    MapObjectEditorWrapper* first = Build(SHED, {30, 70});
    ASSERT_NE(first, nullptr);
    // A handle turns false once its object is destroyed, which a plain pointer could not show.
    engine::Handle<MapObject> firstShed = first->MapObject;

    MapObjectEditorWrapper* second = Build(SHED, {30, 74});
    ASSERT_NE(second, nullptr);
    Frame();
    EXPECT_FALSE(firstShed) << "the first unbuilt shed has left the map";
    EXPECT_EQ(Map().MapObjects().size(), objects + 1);
    EXPECT_EQ(Held(), second->MapObject.Get());
    EXPECT_EQ(Editor().CurrentState, State::BUILD_OBJECT);

    EXPECT_TRUE(Editor().Commit());
    EXPECT_EQ(Commands(), std::vector<std::string>{"objadd x=30 y=74"});
    EXPECT_EQ(Coins(), 0);
}

TEST_F(EditorControllerEditTest, AConfirmedBuildTakesThePriceAndSendsObjadd)
{
    GiveCoins(15);
    MapObjectEditorWrapper* wrapper = Build(SHED, {30, 70});
    ASSERT_NE(dynamic_cast<MapObjectBuildWrapper*>(wrapper), nullptr);
    EXPECT_EQ(Editor().GetPlacingPrice().value_or(ItemCount{}).Count, PRICE);
    // Kept in a handle of its own, because Commit ends the placement and the wrapper is not used
    // after that.
    engine::Handle<MapObject> shed = wrapper->MapObject;

    EXPECT_TRUE(Editor().Commit());
    EXPECT_EQ(Editor().CurrentState, State::NONE);
    EXPECT_EQ(Commands(), std::vector<std::string>{"objadd x=30 y=70"});
    // 15 coins less the price of 10.
    EXPECT_EQ(Coins(), 5);
    ASSERT_TRUE(shed);
    EXPECT_GT(shed->UserMapObject->Id, 0) << "the model gave it its id";
    EXPECT_TRUE(Map().TileMatrix->IsTileWithObjects({30, 70}));
}

TEST_F(EditorControllerEditTest, ARefusedConfirmLeavesTheObjectInPlacement)
{
    struct Case {
        const char* Name;
        int Coins;
        IsoCell Cell;
    };
    // Each case breaks one condition only: 5 coins on a free cell, then 100 coins on a taken one.
    // In the second, the 3 x 1 shed reaches from its anchor at (21, 66) over the bench at (20,
    // 66), although the anchors differ.
    for (const Case& c : {Case{"too few coins", 5, {30, 70}}, Case{"over the bench", 100, {21, 66}}}) {
        // Empties the purse before filling it, so that coins left from the case before do not add
        // up.
        Game::User->Items->RemoveItems({ItemCount(COINS, Coins())}, Areas::FARM);
        GiveCoins(c.Coins);
        MapObjectEditorWrapper* wrapper = Build(SHED, c.Cell);
        ASSERT_NE(wrapper, nullptr) << c.Name;

        EXPECT_FALSE(Editor().Commit()) << c.Name;
        EXPECT_EQ(Editor().CurrentState, State::BUILD_OBJECT) << c.Name;
        EXPECT_EQ(Editor().MovedObject(), wrapper) << c.Name;
        EXPECT_TRUE(Commands().empty()) << c.Name;
        // Ends the refused placement, which would otherwise still be held when the next case
        // builds.
        Editor().Cancel();
    }
}

TEST_F(EditorControllerEditTest, AFieldThePlayerCanStillAffordIsPlacedAgainBesideTheLastOne)
{
    GiveCoins(25);
    LookAt({30, 70});
    engine::Promise<void> menu;
    // Dragged out of the shop, so that it starts where it is dropped.
    ASSERT_NE(Editor().StartBuildFromShop(ShopItem(FIELD), IsoCell{30, 70}, menu, true, false), nullptr);

    // False here does not mean a refusal: the field is built and paid for (25 - 10 = 15), and a
    // new copy is already in placement. Callers that need to know whether something was built
    // cannot tell it from this result.
    EXPECT_FALSE(Editor().Commit()) << "the menu stays open for the next copy";
    EXPECT_EQ(Editor().CurrentState, State::BUILD_OBJECT);
    EXPECT_EQ(CellOf(Editor().MovedObject()), (IsoCell{31, 70})) << "beside the field just placed";

    EXPECT_FALSE(Editor().Commit()) << "15 coins: a third copy comes";
    // This false is a real refusal: 15 - 10 left 5, less than the price of 10. So three confirms
    // send only two commands, and the coins stay at 5.
    EXPECT_FALSE(Editor().Commit()) << "5 coins do not pay for it: it stays in placement";
    EXPECT_EQ(Editor().CurrentState, State::BUILD_OBJECT);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"objadd x=30 y=70", "objadd x=31 y=70"}));
}

TEST_F(EditorControllerEditTest, OnlyEntitiesThatRepeatGoOnWithANextCopy)
{
    GiveCoins(100);
    struct Case {
        const char* Name;
        int Entity;
        bool Repeats;
    };
    // The 100 coins leave enough for another copy after either build, so lack of money cannot be
    // what stops the shed from repeating.
    for (const Case& c : {Case{"shed", SHED, false}, Case{"field", FIELD, true}}) {
        ASSERT_NE(Build(c.Entity, {30, 74}), nullptr) << c.Name;
        EXPECT_EQ(Editor().Commit(), !c.Repeats) << c.Name;
        EXPECT_EQ(Editor().CurrentState, c.Repeats ? State::BUILD_OBJECT : State::NONE) << c.Name;
        Editor().Cancel();
    }
}

TEST_F(EditorControllerEditTest, AnEntityInTheStoreIsBuiltFromItForFree)
{
    // No coins are given in this test, so the confirm can succeed only if the stored shed is used
    // up instead of a payment.
    Game::User->Store->AddEntities(SHED, 1);
    MapObjectEditorWrapper* wrapper = Build(SHED, {30, 70});
    ASSERT_NE(dynamic_cast<MapObjectBuildFromStoreWrapper*>(wrapper), nullptr);
    EXPECT_EQ(Editor().GetPlacingPrice(), std::nullopt);

    EXPECT_TRUE(Editor().Commit());
    // A build from the store sends objgetstore where a bought one sends objadd.
    EXPECT_EQ(Commands(), std::vector<std::string>{"objgetstore x=30 y=70"});
    EXPECT_EQ(Game::User->Store->GetEntityCount(*EntityOf(SHED)), 0);
}

TEST_F(EditorControllerEditTest, AMoveSendsObjmoveOnConfirmAndNothingOnCancel)
{
    MapObject& bench = Shown(1);
    Editor().StartMoveObject(bench);
    EXPECT_EQ(Editor().CurrentState, State::MOVE_OBJECT);
    EXPECT_TRUE(Editor().CanPutInStore());
    // Moves the object directly, as a drag would. Cancel must then put it back from the cell
    // remembered at the start of the move.
    bench.SetPosition({30, 70});
    Editor().Cancel();
    EXPECT_EQ(bench.Position(), BENCH_CELL);
    EXPECT_TRUE(Commands().empty());

    Editor().StartMoveObject(bench);
    bench.SetPosition({30, 70});
    EXPECT_TRUE(Editor().Commit());
    EXPECT_EQ(Editor().CurrentState, State::NONE);
    EXPECT_EQ(Commands(), std::vector<std::string>{"objmove x=30 y=70"});
}

TEST_F(EditorControllerEditTest, TheMenusTurnAndStoreButtonsTurnAndStoreTheHeldObject)
{
    MapObject& bench = Shown(1);
    // Set on the shared entity, so it holds for each object of that kind and not just for this
    // bench.
    bench.UserMapObject->Entity->Rotatable = true;
    Editor().StartMoveObject(bench);
    EXPECT_TRUE(Editor().CanRotate());
    Editor().RotateMapObject();
    EXPECT_TRUE(bench.IsRotated());
    EXPECT_TRUE(Editor().Commit());

    engine::Handle<MapObject> shown(&Shown(1));
    Editor().StartMoveObject(*shown);
    Editor().MoveToStoreMapObject();
    Frame();
    EXPECT_EQ(Editor().CurrentState, State::NONE);
    EXPECT_FALSE(shown) << "stored objects leave the map";
    EXPECT_EQ(Game::User->Store->GetEntityCount(*EntityOf(BENCH)), 1);
    ASSERT_EQ(Commands().size(), 2u);
    // The turn alone is enough to send a move: the cell is still (20, 66), and r=1 carries the
    // rotation.
    EXPECT_EQ(Commands()[0], "objmove x=20 y=66 r=1");
    // Storing needs no Commit: it sends its own command, without cell or rotation, and ends the
    // editing.
    EXPECT_EQ(Commands()[1], "objputstore");
}

TEST_F(EditorControllerEditTest, AMenuTurnIntoAnOverlapCannotBeConfirmed)
{
    // Turned, a 3 x 1 shed covers the two cells above its anchor: the bench is
    // above the placed shed at (30, 70), the fence above (34, 70).
    SetFarm(R"({"map":[[1,100,30,68,0],[2,101,34,68,0],[3,771,30,70,0]]})");
    Frames(3);
    GiveCoins(100);
    struct Case {
        const char* Name;
        bool FromShop;
    };
    for (const Case& c : {Case{"a move of the placed shed", false}, Case{"a shop build", true}}) {
        if (c.FromShop) {
            ASSERT_NE(Build(SHED, {34, 70}), nullptr) << c.Name;
        } else {
            Editor().StartMoveObject(Shown(3));
        }
        ASSERT_TRUE(Editor().CanRotate()) << c.Name;
        // Before the turn both sheds fit, so the refusal after it can only come from the turn.
        // Turned, the shop's shed at (34, 70) covers y = 70, 69 and 68, and the fence stands at
        // (34, 68).
        ASSERT_TRUE(Editor().CanCommit()) << c.Name;

        Editor().RotateMapObject();
        EXPECT_TRUE(Held() != nullptr && Held()->IsRotated()) << c.Name;
        // The object has turned without moving, so the fit has to be worked out again on a turn
        // and not just on a change of cell.
        EXPECT_FALSE(Editor().CanCommit()) << c.Name;
        EXPECT_FALSE(Editor().Commit()) << c.Name;
        EXPECT_NE(Editor().MovedObject(), nullptr) << c.Name << ": still in placement";
        EXPECT_TRUE(Commands().empty()) << c.Name;

        Editor().RotateMapObject();
        EXPECT_TRUE(Editor().CanCommit()) << c.Name << ": turned back it fits again";
        // After the first case this returns the placed shed to its place, so the shop build of the
        // second case starts from the same farm.
        Editor().Cancel();
    }
}

TEST_F(EditorControllerEditTest, APressOnAnotherObjectCommitsTheHeldOneOnlyWhereItFits)
{
    // The fence cannot be moved by default. Left so, it would never be picked up, and the first
    // check below would pass without testing whether the bench fits.
    Shown(2).UserMapObject->Entity->Movable = true;
    MapObject& bench = Shown(1);
    Editor().StartMoveObject(bench);
    bench.SetPosition(FENCE_CELL);
    // The cast is unchecked and relies on the editor being in MOVE_OBJECT, where its touch
    // controller is the move controller.
    static_cast<MapEditorMoveTouchController*>(Editing())->OnObjectDown(&Shown(2));
    EXPECT_EQ(Held(), &bench) << "over the fence the bench cannot be placed";

    bench.SetPosition({30, 70});
    static_cast<MapEditorMoveTouchController*>(Editing())->OnObjectDown(&Shown(2));
    Frame();
    // One press does two things in order: it confirms the bench, which sends the single objmove,
    // and then takes the fence into a move of its own.
    EXPECT_EQ(Held(), &Shown(2));
    EXPECT_EQ(Editor().CurrentState, State::MOVE_OBJECT);
    EXPECT_EQ(Commands(), std::vector<std::string>{"objmove x=30 y=70"});
}

TEST_F(EditorControllerEditTest, TheDesktopActionsShareOneController)
{
    Editor().SetState(State::PC_STORE_OBJECT);
    auto* controller = dynamic_cast<MapEditorChooseTouchActionController*>(Map().TouchController.Get());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->CurrentAction(), MapEditorChooseTouchActionController::EditorTouchAction::Store);

    Editor().SetState(State::PC_ROTATE_OBJECT);
    // The same pointer as before: a switch between desktop actions changes the action inside the
    // controller and does not install a new one.
    EXPECT_EQ(Map().TouchController.Get(), controller);
    EXPECT_EQ(controller->CurrentAction(), MapEditorChooseTouchActionController::EditorTouchAction::Rotate);

    Editor().Cancel();
    Frame();
    EXPECT_EQ(Map().TouchController.Get(), Map().DefTouchController.Get());
}

TEST_F(EditorControllerEditTest, SubscriptionsToTheWrapperNeedAWrapper)
{
    int updates = 0;
    // Nothing is held yet, so there is no wrapper to listen to, and this subscription is not kept
    // for a later one. If it were, the first SetPosition below would count 2 and not 1.
    engine::Disposable none = Editor().SubscribeOnUpdate([&updates] { ++updates; });
    Editor().StartMoveObject(Shown(1));
    engine::Disposable held = Editor().SubscribeOnUpdate([&updates] { ++updates; });
    Shown(1).SetPosition({30, 70});
    EXPECT_EQ(updates, 1);
    // After this the second SetPosition reaches no listener, so the count stays at 1 although the
    // bench moves again.
    Editor().UnSubscribeOnUpdate(held);
    Shown(1).SetPosition({31, 70});
    EXPECT_EQ(updates, 1);
}

} // namespace
