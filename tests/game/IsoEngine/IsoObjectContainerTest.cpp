/*
 * Places objects in small worlds painted from text rows and checks that three things stay in step:
 * the object's own cell range, the tile matrix that records who stands where, and the scene node.
 * CanAddChild and IsTileFree answer for one place, while GetAvailablePositions lists the places
 * where an object fits. Several tests ask these with a probe that is created but not added to the
 * world, so the probe itself takes up no cell. A long table runs the search over several layouts
 * and two kinds of matrix.
 */
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/IsoTileMatrix.h"

#include "game/IsoEngine/IsoWorldFixture.h"

#include "engine/scene/SortingGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class IsoObjectContainerTest : public IsoWorldFixture {};

// Stands over missing cells (a cloud, a raft).
class Floating : public IsoObject {
public:
    // Lifts the demand that a tile exists under every cell of the footprint. Objects standing on
    // the cells that do exist still block the placement.
    bool NeedTileCheck() const override { return false; }
};

TEST_F(IsoObjectContainerTest, PlacementKeepsTheFootprintAtTheMaximumCorner)
{
    MakeWorld(Field(12, 8));
    int moves = 0;
    auto& barn = World->CreateIsoObject<IsoObject>({3, 2});
    barn.OnChangePositionEvent.Add([&moves] { ++moves; });
    barn.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
    barn.SetPosition({10, 5});
    World->AddChild(barn);
    EXPECT_EQ(barn.PositionMin(), (IsoCell{8, 4}));
    EXPECT_EQ(barn.PositionMax(), (IsoCell{10, 5}));
    // The centre is the midpoint of the range rounded down: (8 + 10) / 2 = 9 and (4 + 5) / 2 = 4.
    EXPECT_EQ(barn.CenterPosition(), (IsoCell{9, 4}));
    EXPECT_EQ(World->TileMatrix->GetTileObjects(8, 4), std::vector<IsoObject*>{&barn});
    const auto top = World->TileMatrix->GetCellTopWorld({10, 5});
    EXPECT_FLOAT_EQ(barn.WorldPosition().x, top.x);
    EXPECT_FLOAT_EQ(barn.WorldPosition().z, barn.ZIndex()) << "the node's z is the depth";
    EXPECT_EQ(barn.GetGameObject().Parent(), World->ObjectsContainer.Get());
    EXPECT_EQ(barn.GetComponent<engine::SortingGroup>()->SortingOrder(), 100);

    barn.Rotate();
    EXPECT_EQ(barn.Size, (IsoCell{2, 3}));
    EXPECT_EQ(barn.PositionMin(), (IsoCell{8, 4})) << "the matrix waits for the next placement";
    // Setting the same position again applies the new size. The anchor stays (10, 5), so the
    // minimum becomes 10 - 2 + 1 = 9 and 5 - 3 + 1 = 3, and the cell (8, 4) is given up.
    barn.SetPosition(barn.Position());
    EXPECT_EQ(barn.PositionMin(), (IsoCell{9, 3}));
    EXPECT_EQ(World->TileMatrix->GetTileObjectsCount(8, 4), 0);
    // The counter has listened since before the first SetPosition, so this is the total for both
    // placements, AddChild and Rotate together.
    EXPECT_EQ(moves, 3);
}

TEST_F(IsoObjectContainerTest, AlphaAndShownStateDriveTheNodeOnce)
{
    MakeWorld(Field(4, 4));
    auto& hen = Place({1, 1}, {1, 1});
    int activeChanges = 0;
    std::vector<float> alphas;
    hen.OnActiveChangedEvent.Add([&activeChanges] { ++activeChanges; });
    hen.OnAlphaChangedEvent.Add([&alphas](float alpha) { alphas.push_back(alpha); });
    hen.SetAlpha(0.0f);
    // Repeating the same alpha raises neither event, as the two checks on the counts show.
    hen.SetAlpha(0.0f);
    EXPECT_FALSE(hen.GetGameObject().ActiveSelf());
    EXPECT_EQ(activeChanges, 1);
    EXPECT_EQ(alphas, std::vector<float>{0.0f});
    // The node is active while the object is shown and its alpha is not zero. Hiding it now and
    // raising the alpha next both leave it inactive, so the second active event comes with
    // SetIsShowed(true).
    hen.SetIsShowed(false);
    hen.SetAlpha(1.0f);
    EXPECT_FALSE(hen.GetGameObject().ActiveSelf()) << "hidden stays off";
    hen.SetIsShowed(true);
    EXPECT_TRUE(hen.GetGameObject().ActiveSelf());
    EXPECT_EQ(activeChanges, 2);
}

TEST_F(IsoObjectContainerTest, TheWholeFootprintIsTestedBeforeAnObjectFits)
{
    // Rows from y = 0: (0, 0) is unpainted, (3, 1) is water; a hen stands on (1, 1).
    MakeWorld({" .....", "...~..", "......"});
    Place({1, 1}, {1, 1});
    auto& probe = World->CreateIsoObject<IsoObject>({2, 2});
    probe.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
    auto& raft = World->CreateIsoObject<Floating>({2, 2});
    raft.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};

    struct Case {
        // A pointer, so that one table can mix plain objects with the Floating raft and still
        // reach its override.
        const IsoObject* isoObject;
        IsoCell anchor;
        bool fits;
        const char* why;
    };
    // The anchor is the maximum corner, so a 2 x 2 probe at (3, 2) covers x 2..3 and y 1..2 and
    // meets the water at (3, 1). The raft at (1, 1) covers both the missing (0, 0) and the hen on
    // (1, 1), so the test must go on past a missing cell to find her.
    const std::vector<Case> cases{
        {&probe, {3, 2}, false, "water under the footprint"},
        {&probe, {5, 2}, true, "free ground"},
        {&probe, {2, 2}, false, "the hen"},
        {&probe, {1, 1}, false, "a missing cell"},
        {&probe, {6, 2}, false, "half outside"},
        {&raft, {1, 1}, false, "a missing cell does not hide the hen behind it"},
        {&raft, {0, 2}, true, "missing cells are fine for what needs no ground"},
    };
    for (const auto& [isoObject, anchor, fits, why] : cases) {
        EXPECT_EQ(World->CanAddChild(*isoObject, anchor), fits) << why;
    }
    auto& ghost = World->CreateIsoObject<IsoObject>({2, 2});
    ghost.CanMoveThroughOther = true;
    // CanMoveThroughOther lifts the tile test along with the object test: (1, 1) has a hen and a
    // missing cell under the footprint, and (40, 40) lies far outside the 6 x 3 field.
    EXPECT_TRUE(World->CanAddChild(ghost, {1, 1}));
    EXPECT_TRUE(World->CanAddChild(ghost, {40, 40}));
}

TEST_F(IsoObjectContainerTest, WalkersPassWhatLetsThemThroughWhileBuildingsNeedEmptyCells)
{
    MakeWorld(Field(6, 2));
    auto& gate = Place({1, 1}, {1, 0});
    gate.SetCanMoveThrow(true);
    auto& hidden = Place({1, 1}, {2, 0});
    hidden.SetIsShowed(false);
    Place({1, 1}, {3, 0});
    auto& dog = Place({1, 1}, {0, 1}, true);
    auto& shed = World->CreateIsoObject<IsoObject>({1, 1});
    shed.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};

    // The open gate and the hidden object both still occupy their cells. A walker may pass them,
    // but a building may not be put there.
    for (const int x : {1, 2}) {
        EXPECT_TRUE(World->IsTileFree({x, 0}, &dog)) << x;
        EXPECT_FALSE(World->IsTileFree({x, 0}, &shed)) << x;
    }
    EXPECT_FALSE(World->IsTileFree({3, 0}, &dog));
    EXPECT_TRUE(World->IsTileFree({0, 1}, &dog)) << "its own cell";
    EXPECT_TRUE(World->IsTileFree({4, 0}, &shed));
    for (const IsoCell cell : {IsoCell{4, 0}, IsoCell{9, 9}}) {
        EXPECT_FALSE(World->IsTileFree(cell, nullptr)) << "without a target nothing is free";
    }
}

TEST_F(IsoObjectContainerTest, InsidePointsIncludeTheLastColumnAndRow)
{
    MakeWorld(Field(6, 6));
    auto& pond = Place({2, 2}, {3, 3});
    const std::vector<IsoCell> inside{{2, 2}, {2, 3}, {3, 2}, {3, 3}};
    EXPECT_EQ(pond.AllInsidePoints(0), inside);
    // A margin of 1 widens the range 2..3 to 1..4 on both axes, which makes 4 x 4 = 16 cells.
    EXPECT_EQ(pond.AllInsidePoints(1).size(), 16u);
    auto& corner = Place({1, 1}, {0, 0});
    // The widened square runs from -1 to 1 on both axes. AllInsidePoints keeps the four of its
    // nine cells that exist, while GetAllInsidePoints returns all nine.
    EXPECT_EQ(corner.AllInsidePoints(1).size(), 4u) << "only cells that exist";
    EXPECT_EQ(corner.GetAllInsidePoints(1).size(), 9u);

    std::vector<IsoCell> ring;
    pond.ForAllBorderTiles([&ring](IsoCell cell) {
        ring.push_back(cell);
        return true;
    }, 1, false);
    // The border of the 4 x 4 square has 12 cells, and 8 remain without the corners. The filled
    // square below loses the same four: 16 - 4 = 12.
    EXPECT_EQ(ring.size(), 8u) << "the ring without its corners";
    std::vector<IsoCell> trimmed;
    pond.ForAllInsideTiles([&trimmed](IsoCell cell) {
        trimmed.push_back(cell);
        return true;
    }, 1, false);
    EXPECT_EQ(trimmed.size(), 12u);
}

TEST_F(IsoObjectContainerTest, FreePositionsSearchNearFirstAlsoAtTheLeftAndBottomEdges)
{
    MakeWorld(Field(8, 8));
    auto& probe = World->CreateIsoObject<IsoObject>({1, 1});
    probe.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
    Place({1, 1}, {0, 0});
    Place({1, 1}, {0, 6});
    Place({1, 1}, {4, 0});

    // The start cell is taken, so the search widens to a square reaching two cells each way,
    // scanned column by column with y rising. Around (0, 6) that is x -2..2 and y 4..8, cut to the
    // field, and the first free cell met is (0, 4), although (0, 5) is closer.
    EXPECT_EQ(World->GetAvailablePositions(probe, IsoCell{0, 6}, true, false), (std::vector<IsoCell>{{0, 4}}))
        << "a square past the left edge is clipped, not dropped";
    EXPECT_EQ(World->GetAvailablePositions(probe, IsoCell{4, 0}, true, false), (std::vector<IsoCell>{{2, 0}}))
        << "and so is one past the bottom edge";
    EXPECT_EQ(World->GetAvailablePositions(probe, IsoCell{5, 5}, true, false), (std::vector<IsoCell>{{5, 5}}));
    EXPECT_EQ(World->GetAvailablePositions(probe, std::nullopt, true, false), (std::vector<IsoCell>{{0, 1}}));

    const auto all = World->GetAvailablePositions(probe, std::nullopt, false, false);
    // 8 * 8 cells less the three occupied ones. Without a start cell the field is scanned once, so
    // nothing repeats.
    EXPECT_EQ(all.size(), 61u);
    EXPECT_GT(World->GetAvailablePositions(probe, IsoCell{0, 0}, false, false).size(), all.size())
        << "(0, 0) is a real cell to search near";
    const auto near = World->GetAvailablePositions(probe, IsoCell{7, 7}, false, false);
    // The squares reach 0, 2, 4 and 6 cells from (7, 7), and then the whole field is scanned. That
    // makes five passes, and each lists the cell again, so callers must expect duplicates.
    EXPECT_EQ(std::count(near.begin(), near.end(), IsoCell{7, 7}), 5) << "once per square, then once more";
    EXPECT_EQ(near.back(), (IsoCell{7, 7}));

    auto& farm = World->CreateIsoObject<IsoObject>({8, 8});
    farm.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
    // An 8 x 8 object has (7, 7) as its one possible anchor here, and there it would cover the
    // three placed objects.
    EXPECT_TRUE(World->GetAvailablePositions(farm, IsoCell{3, 3}, false, false).empty());
}

// The world of an optimised island: every cell of the bounds exists.
class DenseWorld : public IsoWorld {
protected:
    // Overriding this one hook swaps the matrix and leaves the rest of IsoWorld as it is, so a
    // table row can run against either kind. The lambda captures nothing and reads
    // Game::BasePrefabs on each call, so the prefabs have to be there whenever a tile's type is
    // looked up.
    std::unique_ptr<IsoTileMatrixAbstract> CreateTileMatrix() override
    {
        return std::make_unique<IsoTileMatrix>(
            Tilemap.Get(), [](const Tile& tile) { return Game::BasePrefabs->GetTileBaseType(tile); });
    }
};

// "x,y" of each cell, space-separated.
std::string CellsText(const std::vector<IsoCell>& cells)
{
    // An empty list gives an empty text, which is what the table expects where nothing fits.
    std::string text;
    for (const IsoCell cell : cells) {
        text += (text.empty() ? "" : " ") + std::to_string(cell.x) + "," + std::to_string(cell.y);
    }
    return text;
}

TEST_F(IsoObjectContainerTest, FreePositionsKeepTheirAnswersOnATableOfFarms)
{
    struct Farm {
        std::vector<std::string> rows;
        IsoCell origin;
        // Size and anchor of each object standing on the farm; the 1 x 1
        // ones let walkers through.
        std::vector<std::pair<IsoCell, IsoCell>> objects;
        // A cell that gets a 1 x 1 object which is then hidden: it still blocks buildings, while
        // walkers pass.
        std::optional<IsoCell> hidden;
    };
    // Rows from y = origin.y: water, sand and an unpainted cell among a few
    // buildings, its corner left of and below (0, 0).
    const Farm patchy{{"..~...", "... ..", "......", ".s....", "......"}, {-2, -1},
        {{{2, 2}, {0, 1}}, {{1, 1}, {1, -1}}, {{3, 1}, {3, 2}}}, IsoCell{3, -1}};
    const Farm small{{"....", ". ..", "..~.", "...."}, {}, {{{2, 1}, {1, 0}}, {{1, 2}, {3, 3}}}, IsoCell{0, 2}};
    // 12 x 12 of 2 x 2 buildings with one slot left open at (6..7, 2..3).
    Farm full{Field(12, 12), {}, {}, std::nullopt};
    // Odd anchors tile the field without gaps, as (1, 1) covers 0..1 on both axes and (3, 1) goes
    // on from there. Skipping (7, 3) opens the slot.
    for (int x = 1; x < 12; x += 2) {
        for (int y = 1; y < 12; y += 2) {
            if (!(x == 7 && y == 3)) {
                full.objects.push_back({{2, 2}, {x, y}});
            }
        }
    }
    // Building is the plain case. Walker gets movable logic, Floating needs no tiles below it, and
    // Ghost has CanMoveThroughOther set.
    enum class Probe { Building, Walker, Floating, Ghost };
    struct Case {
        // Points at one of the farms above, which therefore have to outlive the table.
        const Farm* farm;
        bool dense;
        Probe probe;
        IsoCell size;
        // The start cell may lie outside the farm. From (30, -30) no square reaches the patchy
        // farm, so the final full scan answers with its lowest corner (-2, -1), the same as with
        // no start cell.
        std::optional<IsoCell> near;
        bool first;
        // Only cells in a view of about one cell around (1, 1).
        bool visibleOnly;
        const char* expected;
    };
    // Without `first` the text lists each pass in turn. For the ghost near (3, 0) on the small
    // farm these are (3, 0) itself, the nine cells of x 1..3 and y 0..2, then all sixteen. With
    // `first` the search ends at the first hit: near (2, 9) on the full farm the square reaching 6
    // cells starts at y = 3, so it meets (6, 3) and not (6, 2).
    const std::vector<Case> cases{
        {&patchy, false, Probe::Building, {1, 1}, IsoCell{2, 2}, true, false, "0,2"},
        {&patchy, false, Probe::Building, {1, 1}, IsoCell{1, 2}, true, false, "-1,3"},
        {&patchy, false, Probe::Building, {1, 1}, IsoCell{4, 3}, true, false, "2,1"},
        {&patchy, false, Probe::Building, {1, 1}, std::nullopt, true, false, "-2,-1"},
        {&patchy, false, Probe::Building, {1, 1}, IsoCell{30, -30}, true, false, "-2,-1"},
        {&patchy, false, Probe::Building, {1, 1}, IsoCell{1, 1}, false, true,
            "1,1 0,2 1,1 1,3 2,0 2,1 3,1 0,2 1,1 1,3 2,0 2,1 3,1 0,2 1,1 1,3 2,0 2,1 3,1"},
        {&patchy, false, Probe::Building, {2, 2}, IsoCell{1, 1}, true, false, "3,1"},
        {&patchy, false, Probe::Building, {2, 2}, IsoCell{1, 1}, false, false, "3,1 3,1 3,1"},
        {&patchy, true, Probe::Building, {2, 2}, IsoCell{1, 1}, false, false, "3,1 3,1 3,1"},
        {&patchy, false, Probe::Building, {3, 2}, std::nullopt, false, false, ""},
        {&patchy, false, Probe::Floating, {2, 2}, IsoCell{0, 1}, true, false, "-2,-1"},
        {&patchy, true, Probe::Floating, {2, 2}, IsoCell{0, 1}, false, false,
            "-2,-1 -2,0 -2,1 -2,2 -2,3 -1,-1 -2,-1 -2,0 -2,1 -2,2 -2,3 -1,-1 3,1 -2,-1 -2,0 -2,1 -2,2 -2,3 -1,-1 "
            "3,1"},
        {&patchy, false, Probe::Walker, {1, 1}, IsoCell{-1, 1}, true, false, "-2,-1"},
        {&patchy, false, Probe::Ghost, {2, 2}, IsoCell{0, 0}, true, false, "0,0"},
        {&small, false, Probe::Building, {1, 1}, IsoCell{2, 2}, false, false,
            "0,1 0,3 1,2 1,3 2,0 2,1 2,3 3,0 3,1 0,1 0,3 1,2 1,3 2,0 2,1 2,3 3,0 3,1"},
        {&small, true, Probe::Building, {1, 1}, IsoCell{2, 2}, false, false,
            "0,1 0,3 1,2 1,3 2,0 2,1 2,3 3,0 3,1 0,1 0,3 1,2 1,3 2,0 2,1 2,3 3,0 3,1"},
        {&small, false, Probe::Building, {1, 1}, std::nullopt, true, true, "0,1"},
        {&small, false, Probe::Walker, {1, 1}, IsoCell{0, 3}, false, false,
            "0,3 0,1 0,2 0,3 1,2 1,3 2,1 2,3 0,1 0,2 0,3 1,2 1,3 2,0 2,1 2,3 3,0 3,1"},
        {&small, false, Probe::Building, {2, 2}, std::nullopt, false, false, "3,1"},
        {&small, false, Probe::Ghost, {1, 1}, IsoCell{3, 0}, false, false,
            "3,0 1,0 1,1 1,2 2,0 2,1 2,2 3,0 3,1 3,2 0,0 0,1 0,2 0,3 1,0 1,1 1,2 1,3 2,0 2,1 2,2 2,3 3,0 3,1 3,2 "
            "3,3"},
        {&full, false, Probe::Building, {1, 1}, IsoCell{2, 9}, true, false, "6,3"},
        {&full, true, Probe::Building, {2, 2}, IsoCell{2, 9}, true, false, "7,3"},
        {&full, false, Probe::Building, {1, 1}, IsoCell{6, 6}, false, false,
            "6,2 6,3 7,2 7,3 6,2 6,3 7,2 7,3 6,2 6,3 7,2 7,3 6,2 6,3 7,2 7,3 6,2 6,3 7,2 7,3"},
        {&full, true, Probe::Building, {3, 1}, IsoCell{6, 6}, false, false, ""},
    };
    // Each row builds a new world, so objects placed for one case cannot influence the next.
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& row = cases[index];
        if (row.dense) {
            MakeWorld<DenseWorld>(row.farm->rows, row.farm->origin);
        } else {
            MakeWorld(row.farm->rows, row.farm->origin);
        }
        if (row.farm->hidden) {
            Place({1, 1}, *row.farm->hidden).SetIsShowed(false);
        }
        for (const auto& [size, anchor] : row.farm->objects) {
            Place(size, anchor).SetCanMoveThrow(size == IsoCell{1, 1});
        }
        // Both branches yield references, so the common type is a reference to IsoObject and
        // nothing is copied. A Floating probe keeps its override of NeedTileCheck.
        auto& probe = row.probe == Probe::Floating ? World->CreateIsoObject<Floating>(row.size)
                                                   : World->CreateIsoObject<IsoObject>(row.size);
        probe.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
        probe.CanMoveThroughOther = row.probe == Probe::Ghost;
        if (row.probe == Probe::Walker) {
            probe.SetMovableLogic(std::make_unique<IsoMovableLogic>(12.0f, false));
        }
        // This has to follow MakeWorld, because the centre and the size of the view are both read
        // from the new world's matrix. It is set for every row, but it narrows the result just
        // where visibleOnly is true.
        World->ViewPort->CameraBounds = {
            World->TileMatrix->GetCellCenterWorld({1, 1}).XY(), World->TileMatrix->CellSize()};
        const std::string found = CellsText(World->GetAvailablePositions(probe, row.near, row.first, row.visibleOnly));
        EXPECT_EQ(found, row.expected) << "case " << index;
    }
}

TEST_F(IsoObjectContainerTest, RemovedChildrenLeaveTheMatrixAndTheirNodeGoes)
{
    MakeWorld(Field(4, 4));
    auto& hay = Place({2, 1}, {2, 2});
    // A handle can be asked whether its target is alive after the node is gone, which the plain
    // reference `hay` could not.
    const engine::Handle<engine::GameObject> node = &hay.GetGameObject();
    World->RemoveChild(hay);
    EXPECT_EQ(World->TileMatrix->GetTileObjectsCount(1, 2), 0);
    EXPECT_TRUE(World->Children.empty());
    // The matrix and the child list are already updated when RemoveChild returns. The node is
    // checked after a frame has run, so its destruction may be deferred until then.
    Frame();
    EXPECT_FALSE(node.IsAlive());

    auto& cow = Place({1, 1}, {0, 0});
    // Here the node is destroyed directly, without RemoveChild. The child list and the matrix must
    // still be cleared at once, since no frame runs before the checks.
    engine::Object::DestroyImmediate(&cow.GetGameObject());
    EXPECT_TRUE(World->Children.empty()) << "a node destroyed elsewhere leaves no dangling child";
    EXPECT_FALSE(World->TileMatrix->IsTileWithObjects(0, 0));
}

TEST_F(IsoObjectContainerTest, AWorldWithoutItsNodesReportsThemAndStaysEmpty)
{
    LogRecord log;
    auto& world = engine::GameObject::Create("Broken").AddComponent<IsoWorld>();
    // The setup has run by the time AddComponent returns, so the missing matrix and both errors
    // can be seen without a frame.
    EXPECT_EQ(world.TileMatrix, nullptr);
    const auto errors = log.Texts(engine::LogLevel::Error);
    // An assertion that stops the test, because the next lines index the list. The order is part
    // of the check: the objects container is reported before the matrix.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("ObjectsContainer not found in 'Broken' (map_)"), std::string::npos);
    EXPECT_NE(errors[1].find("Matrix not found in 'Broken' (map_)"), std::string::npos);
    EXPECT_TRUE(world.ViewPort.IsAlive());
}

TEST_F(IsoObjectContainerTest, SwappingTheTouchControllerReplacesTheOldOne)
{
    MakeWorld(Field(2, 2));
    auto& first = World->SetTouchController<IsoBaseTouchController>();
    // The second call destroys the first controller, after which `first` dangles. The handle is
    // what the test may still use.
    const engine::Handle<IsoBaseTouchController> old = &first;
    auto& second = World->SetTouchController<IsoBaseTouchController>();
    EXPECT_FALSE(old.IsAlive());
    EXPECT_EQ(World->TouchController.Get(), &second);
    // Counts the components on the node itself, so an old controller that was merely forgotten by
    // the world would show up as a second one.
    EXPECT_EQ(World->GetGameObject().GetComponents<IsoBaseTouchController>().size(), 1u);
}

} // namespace
