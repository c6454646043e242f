// The edit wrappers: the grid's colour and CanCommit follow whether the object
// fits (its own cells never block it), the next-place search, what a commit
// sends and what a cancel puts back, and that the end of an edit drops its
// listeners and keeps a walker still.

#include "game/Map/Editor/EditorFixture.h"

#include "IsoEngine/IsoRandomMovableLogic.h"
#include "Map/Editor/MapObjectBuildWrapper.h"
#include "Map/Editor/MapObjectMoveWrapper.h"
#include "Map/MapObjectTiles.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Puts the build and move wrappers on the farm map that the fixture shows. A test takes a wrapper
// from Build or puts a MapObjectMoveWrapper around the shown bench, shifts the object itself with
// SetPosition, and then reads the wrapper's verdict, the grid, the model and the recorded
// commands. The move wrappers are locals on the stack, so each of those tests ends its edit with
// Cancel or Commit before the wrapper goes out of scope.
class MapObjectEditorWrapperTest : public test::EditorFixture {
protected:
    // A missing grid fails the test here and reads as not green. The green back must be active and
    // the red one inactive, so a grid showing both does not pass either.
    static bool GridGreen(const MapObjectEditorWrapper& wrapper)
    {
        const MapObjectTiles* grid = wrapper.MapObjectTiles.Get();
        EXPECT_NE(grid, nullptr);
        return grid != nullptr && grid->backGreen && grid->backGreen->ActiveSelf() && !grid->backRed->ActiveSelf();
    }
};

TEST_F(MapObjectEditorWrapperTest, TheGridIsRedOverOtherObjectsAndGreenOnAFreeFootprint)
{
    MapObjectEditorWrapper* wrapper = Build(SHED, {22, 66});
    ASSERT_NE(wrapper, nullptr);
    MapObject& shed = *wrapper->MapObject;
    EXPECT_FALSE(wrapper->CanCommit()) << "the 3 x 1 shed at (22, 66) covers the bench at (20, 66)";
    EXPECT_FALSE(GridGreen(*wrapper));

    int updates = 0;
    // Subscribing after the build keeps its own updates out of the count, so the one SetPosition
    // below must account for exactly one.
    auto subscription = wrapper->OnUpdateEvent.Subscribe([&updates] { ++updates; });
    shed.SetPosition({22, 70});
    EXPECT_TRUE(wrapper->CanCommit());
    EXPECT_TRUE(GridGreen(*wrapper));
    EXPECT_EQ(updates, 1);
}

TEST_F(MapObjectEditorWrapperTest, AMovedObjectIsNeverBlockedByItsOwnCells)
{
    MapObject& bench = Shown(1);
    MapObjectMoveWrapper wrapper(bench);
    Frame();
    // The bench is out of the matrix while it is edited, which is how its own cells stay free for
    // the check.
    EXPECT_FALSE(bench.IsRepresentInMatrix());
    EXPECT_TRUE(wrapper.CanCommit());
    bench.SetPosition({BENCH_CELL.x, BENCH_CELL.y - 1});
    EXPECT_TRUE(GridGreen(wrapper));
    wrapper.Cancel();
}

TEST_F(MapObjectEditorWrapperTest, TheNextPlaceIsTheFirstFreeNeighbouringFootprintInPathOrder)
{
    MapObjectEditorWrapper* wrapper = Build(SHED, {30, 70});
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->GetPositionForNextPlace(), (IsoCell{30, 69})) << "(0, -1) first, one footprint height away";

    // The shed is 3 x 1: its neighbours lie 3 cells along x and 1 along y.
    std::string rows = R"({"map":[)";
    int id = 10;
    for (const IsoCell d : {IsoCell{0, -1}, IsoCell{1, 0}, IsoCell{0, 1}, IsoCell{-1, 0}, IsoCell{1, 1}, IsoCell{1, -1},
             IsoCell{-1, 1}, IsoCell{-1, -1}}) {
        // Ids start at 10, so this leaves out the comma before the first row.
        if (id > 10) {
            rows += ",";
        }
        // A direction is scaled by the footprint: (1, -1) is the sixth one and gives the row
        // [15,100,33,69,0], from 30 + 1 * 3 and 70 - 1.
        rows += "[" + std::to_string(id) + ",100," + std::to_string(30 + d.x * 3) + "," + std::to_string(70 + d.y) + ",0]";
        ++id;
    }
    SetFarm(rows + "]}");
    Frames(3);
    EXPECT_EQ(wrapper->GetPositionForNextPlace(), (IsoCell{30, 70})) << "all eight blocked: the anchor itself";
}

TEST_F(MapObjectEditorWrapperTest, CancellingABuildTakesTheObjectAwayAndLeavesTheModelAlone)
{
    // With coins in hand, an empty command list is down to the cancel and not to a lack of money.
    GiveCoins(100);
    MapObjectEditorWrapper* wrapper = Build(SHED, {30, 70});
    ASSERT_NE(wrapper, nullptr);
    const std::size_t objects = Farm().MapObjects().size();
    // A handle reads as false once its object is destroyed, so it can still be asked after the
    // cancel, when a plain pointer would dangle.
    engine::Handle<MapObject> shed = wrapper->MapObject;

    Editor().Cancel();
    Frame();
    EXPECT_FALSE(shed) << "the unbuilt object is gone from the scene";
    EXPECT_EQ(Farm().MapObjects().size(), objects);
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MapObjectEditorWrapperTest, CancellingAMoveAfterDragAndTurnPutsItBackAndSendsNothing)
{
    MapObject& bench = Shown(1);
    // Marked rotatable so that the turn is allowed; otherwise the unrotated check below would
    // prove nothing.
    bench.UserMapObject->Entity->Rotatable = true;
    {
        // The inner scope destroys the wrapper before the checks, so they see what is left after
        // its destructor as well.
        MapObjectMoveWrapper wrapper(bench);
        bench.SetPosition({30, 70});
        wrapper.Rotate();
        wrapper.Cancel();
    }
    EXPECT_EQ(bench.Position(), BENCH_CELL);
    EXPECT_FALSE(bench.IsRotated());
    EXPECT_TRUE(bench.IsRepresentInMatrix());
    EXPECT_TRUE(Map().TileMatrix->IsTileWithObjects(BENCH_CELL)) << "its cell is occupied again";
    EXPECT_FALSE(Map().TileMatrix->IsTileWithObjects({30, 70}));
    EXPECT_TRUE(Commands().empty());
}

TEST_F(MapObjectEditorWrapperTest, CommittingAMoveWritesTheModelAndSendsTheNewCellWithTheTurnOnlyWhenTurned)
{
    MapObject& bench = Shown(1);
    bench.UserMapObject->Entity->Rotatable = true;
    {
        // The first edit only drags, so its command carries no r. The second only turns, starting
        // from the committed (30, 70), so it repeats that cell and adds r=1.
        MapObjectMoveWrapper wrapper(bench);
        bench.SetPosition({30, 70});
        wrapper.Commit();
    }
    {
        MapObjectMoveWrapper wrapper(bench);
        wrapper.Rotate();
        wrapper.Commit();
    }
    EXPECT_EQ(bench.UserMapObject->Position().x, 30);
    EXPECT_TRUE(bench.UserMapObject->IsRotated);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"objmove x=30 y=70", "objmove x=30 y=70 r=1"}));
    EXPECT_TRUE(Map().TileMatrix->IsTileWithObjects({30, 70}));
}

TEST_F(MapObjectEditorWrapperTest, TheEndOfAnEditDropsItsListenersAndKeepsAWalkerStill)
{
    MapObject& bench = Shown(1);
    auto logic = std::make_unique<IsoRandomMovableLogic>(1.0f, false);
    // Taken before the move below empties the unique_ptr; it stays valid as long as the bench
    // keeps the logic.
    IsoRandomMovableLogic& walk = *logic;
    bench.SetMovableLogic(std::move(logic));
    walk.SetIsRandomMoving(true);

    MapObjectMoveWrapper wrapper(bench);
    int updates = 0;
    auto subscription = wrapper.OnUpdateEvent.Subscribe([&updates] { ++updates; });
    EXPECT_FALSE(walk.IsRandomMoving());
    wrapper.Commit();
    // The local subscription still exists here, so it is the commit that removed the handler and
    // not the end of the subscriber.
    EXPECT_FALSE(wrapper.OnUpdateEvent.HasHandlers());
    EXPECT_FALSE(wrapper.MapObjectTiles) << "the grid goes with the edit";
    EXPECT_FALSE(bench.IsEditing);
    bench.SetPosition({30, 70});
    // Zero covers both steps: neither the commit nor the later SetPosition reached the handler.
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(walk.IsRandomMoving());
}

} // namespace
