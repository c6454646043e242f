// The island's roads: the fixture paints one road along x = 3 from y = 3 to
// y = 12 on a 20 x 20 ground; paths to the nearest road, along it and off it
// again, the cell a path to an object ends on, and the guide to an object.

#include "game/GameLoopFixture.h"
#include "game/Map/Components/PathIslandFixture.h"

#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "IsoEngine/PathFinder.h"
#include "Map/Components/IMapPlayerRoads.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/Components/StoryObjectJungleComponent.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/MapObject.h"

#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

// Checks road paths on a small island by comparing them with walks written out by hand, and then
// with a plain reference search over many pairs of cells. Objects, water and painted roads are set
// up before the island loads, while locks, hiding and forgotten roads are applied to the shown map
// afterwards. Helpers build the expected walks from straight lines and fold repeated cells, since
// a road path lists the cell where two of its pieces meet more than once. Other tests cover the
// cell a path to an object ends on, the cut at the last clearable obstacle, and the arrow that
// guides the player.
constexpr int ROADS_OBSTACLE = 900; // not removable: it cannot be cleared
constexpr int ROADS_STONE = 901;    // cleared with clicks

using RoadCells = MapRoadsComponent::Path;

class MapRoadsComponentTest : public test::PathIslandFixture {
protected:
    // Both entities are obstacles of the same kind; the energy count is the only thing set
    // differently, and it is what makes the stone one the player can clear.
    MapRoadsComponentTest()
    {
        DefineStory(ROADS_OBSTACLE, "obstacle");
        DefineStory(ROADS_STONE, "obstacle")->EnergyCount = 2;
    }

    // Dereferences the component of the shown map, so it may be called only after the island has
    // loaded.
    static MapRoadsComponent& Roads() { return *Shown().GetMapComponent<MapRoadsComponent>(); }

    // Objects of one entity at the cells, ids from firstId on.
    static void PlaceAll(int entity, const std::vector<IsoCell>& cells, int firstId)
    {
        // Several cases pass an empty list, which adds no rows at all.
        if (cells.empty()) {
            return;
        }
        std::string rows;
        for (const IsoCell cell : cells) {
            // A row is id, entity, x, y: stones on (5, 8) and (5, 11) with firstId 1 give
            // [1,901,5,8],[2,901,5,11].
            rows += (rows.empty() ? "" : ",") + std::string("[") + std::to_string(firstId++) + "," + std::to_string(entity)
                + "," + std::to_string(cell.x) + "," + std::to_string(cell.y) + "]";
        }
        Place(Island(), rows);
    }

    static void LockStatic(int id) { Shown().GetById(id)->AddMapComponent<MapObjectLockKeysComponent>().AddKey("static"); }

    // The island with shown objects locked "static" on the cells, its roads
    // forgotten when told.
    bool LoadWithStatics(const std::vector<IsoCell>& statics, bool withoutRoads)
    {
        // The stones go into the island's data before the load, but their keys can be added only
        // afterwards, because a key sits on the shown map object.
        PlaceAll(ROADS_STONE, statics, 10);
        if (!LoadIsland()) {
            return false;
        }
        // The ids run from 10 in the order of the cells, matching the firstId given to PlaceAll
        // above.
        for (int id = 10; id < 10 + static_cast<int>(statics.size()); ++id) {
            LockStatic(id);
        }
        if (withoutRoads) {
            // Empties only the component's set of road cells; the ground stays as it was loaded.
            Roads().Roads.clear();
        }
        return true;
    }
};

// The cells walked, a cell listed twice in a row counted once.
RoadCells Walked(const RoadCells& path)
{
    RoadCells walk;
    for (const IsoCell cell : path) {
        // Compares with the last kept cell only, so a walk that comes back to a cell later keeps
        // both visits: (3, 5), (3, 5), (3, 4), (3, 5) becomes (3, 5), (3, 4), (3, 5).
        if (walk.empty() || walk.back() != cell) {
            walk.push_back(cell);
        }
    }
    return walk;
}

// The straight line between two cells of one row or column, both included.
RoadCells RoadLine(IsoCell from, IsoCell to)
{
    RoadCells line{from};
    while (line.back() != to) {
        const IsoCell last = line.back();
        // Each difference of two comparisons is -1, 0 or 1, so a coordinate moves one step towards
        // its goal and then stays: (6, 5) to (3, 5) gives x = 6, 5, 4, 3. Equal ends give a single
        // cell.
        line.push_back({last.x + (to.x > last.x) - (to.x < last.x), last.y + (to.y > last.y) - (to.y < last.y)});
    }
    return line;
}

// Neighbouring pieces may share their end cell: a line ending at (3, 5) and one starting there are
// joined with (3, 5) listed once.
RoadCells Joined(std::vector<RoadCells> pieces)
{
    RoadCells joined;
    for (const RoadCells& piece : pieces) {
        joined.insert(joined.end(), piece.begin(), piece.end());
    }
    return Walked(joined);
}

TEST_F(MapRoadsComponentTest, InitReadsThePaintedCellsAndHidesTheRoads)
{
    ASSERT_TRUE(LoadIsland());
    // The road runs from y = 3 to y = 12 with both ends included, hence ten cells.
    EXPECT_EQ(Roads().Roads.size(), 10u);
    EXPECT_TRUE(Roads().IsRoad({3, 3}));
    EXPECT_TRUE(Roads().IsRoad({3, 12}));
    EXPECT_FALSE(Roads().IsRoad({3, 13}));
    EXPECT_FALSE(Roads().IsRoad({4, 5}));
    ASSERT_NE(Roads().Tilemap(), nullptr);
    // The painted tiles are only the source of the road cells, so their object is switched off
    // once the island is up.
    EXPECT_FALSE(Roads().Tilemap()->GetGameObject().ActiveSelf());
}

// One path request and the walk it must give. The walk is compared with repeated cells folded, so
// the case need not say how the pieces are joined.
struct RoadCase {
    const char* Name;
    IsoCell From;
    IsoCell To;
    std::vector<IsoCell> Statics; // shown objects locked with "static"
    bool WithoutRoads;
    RoadCells Walk;
};

// GoogleTest accepts only letters, digits and underscores in a parameter name, and names within a
// suite must differ. "no road: straight" becomes "no_road__straight", so two texts that differ
// only in punctuation would clash.
std::string RoadCaseName(const char* text)
{
    std::string name;
    for (const char c : std::string(text)) {
        // The cast is needed because isalnum is undefined for a negative char.
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

// The fixture already brings the test base class, so only the parameter interface is added here.
class MapRoadsComponentRoadPathTest : public MapRoadsComponentTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(MapRoadsComponentRoadPathTest, GoesToTheRoadAlongItAndOffItAgain)
{
    const RoadCase& c = GetParam();
    ASSERT_TRUE(LoadWithStatics(c.Statics, c.WithoutRoads));
    EXPECT_EQ(Walked(Roads().GetRoadPath(c.From, c.To, false)), c.Walk);
}

// In the last case three sides of (6, 4) are shut, leaving (7, 4) as the only way out. Round by y
// = 6 the road is met at (3, 6) after seven steps; the way round the top to (3, 3) would take
// eight.
INSTANTIATE_TEST_SUITE_P(Cases, MapRoadsComponentRoadPathTest,
    ::testing::Values(
        RoadCase{"off the road at both ends", {6, 5}, {6, 10}, {}, false,
            Joined({RoadLine({6, 5}, {3, 5}), RoadLine({3, 5}, {3, 10}), RoadLine({3, 10}, {6, 10})})},
        // The start itself is not tested: the way leaves it for the next road cell.
        RoadCase{"a start on a road", {3, 5}, {3, 10}, {}, false, Joined({{{3, 5}, {3, 4}}, RoadLine({3, 4}, {3, 9}), {{3, 10}}})},
        RoadCase{"no road: straight over the ground", {6, 5}, {6, 10}, {}, true, RoadLine({6, 5}, {6, 10})},
        // Locked all round, the goal finds no road, and the roads never reach it.
        RoadCase{"a goal that no road reaches", {6, 5}, {15, 15}, {{14, 15}, {16, 15}, {15, 14}, {15, 16}}, false,
            Joined({RoadLine({6, 5}, {3, 5}), {{15, 15}}})},
        // Only the way to the road minds the lock; along the road it is walked over.
        RoadCase{"a static object on the road", {6, 5}, {6, 10}, {{3, 7}}, false,
            Joined({RoadLine({6, 5}, {3, 5}), RoadLine({3, 5}, {3, 10}), RoadLine({3, 10}, {6, 10})})},
        RoadCase{"static objects between the start and the road", {6, 4}, {6, 10}, {{5, 4}, {6, 3}, {6, 5}}, false,
            Joined({RoadLine({6, 4}, {7, 4}), RoadLine({7, 4}, {7, 6}), RoadLine({7, 6}, {3, 6}), RoadLine({3, 6}, {3, 10}),
                RoadLine({3, 10}, {6, 10})})}),
    [](const ::testing::TestParamInfo<RoadCase>& info) { return RoadCaseName(info.param.Name); });

TEST_F(MapRoadsComponentTest, TheFirstPieceEndsWhereTheMiddleStarts)
{
    ASSERT_TRUE(LoadIsland());
    const RoadCells path = Roads().GetRoadPath({6, 5}, {6, 10}, false);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), (IsoCell{6, 5}));
    EXPECT_EQ(path.back(), (IsoCell{6, 10}));
    // The road cell where the way reaches the road stands at the end of one piece and the start of the next.
    int atRoad = 0;
    for (const IsoCell cell : path) {
        // Counts on the raw path, not the folded one, as folding would hide the very repetition
        // this test is about.
        atRoad += cell == IsoCell{3, 5} ? 1 : 0;
    }
    EXPECT_GE(atRoad, 2);
}

TEST_F(MapRoadsComponentTest, AStaticKeyCountsOnlyOnAShownObject)
{
    PlaceAll(ROADS_STONE, {{8, 8}, {9, 9}}, 10);
    ASSERT_TRUE(LoadIsland());
    Shown().GetById(10)->AddMapComponent<MapObjectLockKeysComponent>().AddKey("pers");
    LockStatic(11);
    EXPECT_FALSE(Roads().HasStaticObjects({8, 8})) << "another key";
    EXPECT_TRUE(Roads().HasStaticObjects({9, 9}));
    // The key stays on the object; hiding alone must be enough to free the cell.
    Shown().GetById(11)->SetIsShowed(false);
    EXPECT_FALSE(Roads().HasStaticObjects({9, 9})) << "hidden";
    EXPECT_FALSE(Roads().HasStaticObjects({40, 40})) << "outside the grid";
}

// An object's size and place, the obstacles round it, and the cell on which a path to it must end.
struct RoadEndCase {
    const char* Name;
    IsoCell Size;
    IsoCell Cell;
    std::vector<IsoCell> Blocked; // under an object that cannot be cleared
    std::vector<IsoCell> Cleared; // under one that can
    IsoCell End;
};

class MapRoadsComponentPathEndTest : public MapRoadsComponentTest, public ::testing::WithParamInterface<RoadEndCase> {};

TEST_P(MapRoadsComponentPathEndTest, IsTheFreeSideNearestThePlayer)
{
    const RoadEndCase& c = GetParam();
    // The entity is defined inside the test because its size changes from case to case.
    DefineStory(950, "obstacle", c.Size);
    Place(Island(), "[1,950," + std::to_string(c.Cell.x) + "," + std::to_string(c.Cell.y) + "]");
    // Ids 10 and 20 onwards keep the two groups apart from each other and from the object with id
    // 1.
    PlaceAll(ROADS_OBSTACLE, c.Blocked, 10);
    PlaceAll(ROADS_STONE, c.Cleared, 20);
    ASSERT_TRUE(LoadIsland());
    // For the 2 x 2 rock, (9, 11) lies 3 and 2 cells from the player, squared distance 13, and
    // (11, 9) lies 1 and 4 away, squared distance 17. That is why (11, 9) comes next when (9, 11)
    // is blocked.
    EXPECT_EQ(Roads().GetFirstGreenOrCenterPosition(Shown().GetById(1)), c.End);
}

// The player stands at (12, 13); the 2 x 2 rock at (10, 10) covers (9..10, 9..10).
INSTANTIATE_TEST_SUITE_P(Cases, MapRoadsComponentPathEndTest,
    ::testing::Values(RoadEndCase{"below the rock nearest the player", {2, 2}, {10, 10}, {}, {}, {9, 11}},
        RoadEndCase{"that side blocked: the next nearest", {2, 2}, {10, 10}, {{9, 11}}, {}, {11, 9}},
        RoadEndCase{"an obstacle that can be cleared blocks nothing", {2, 2}, {10, 10}, {}, {{9, 11}}, {9, 11}},
        RoadEndCase{"every side blocked: the first free cell around", {2, 2}, {10, 10}, {{9, 11}, {11, 9}, {9, 7}, {7, 9}}, {},
            {8, 8}},
        // The corner cell (0, 0) also stands for no cell found, so it gives the centre.
        RoadEndCase{"the first free cell around is the corner", {1, 1}, {1, 1}, {{1, 2}, {2, 1}}, {}, {1, 1}},
        RoadEndCase{"the corner blocked too", {1, 1}, {1, 1}, {{1, 2}, {2, 1}, {0, 0}}, {}, {0, 1}}),
    [](const ::testing::TestParamInfo<RoadEndCase>& info) { return RoadCaseName(info.param.Name); });

// Two bushes stand on the path; the case alters the one nearer the goal and names the bush that
// must then count as the blocker.
struct RoadTrimCase {
    const char* Name;
    std::function<void(MapObject& far)> Change; // on the bush nearer the goal
    int Blocker;                                // its id, or 0 for none
    IsoCell From;
};

class MapRoadsComponentTrimTest : public MapRoadsComponentTest, public ::testing::WithParamInterface<RoadTrimCase> {};

TEST_P(MapRoadsComponentTrimTest, TheLastObstacleThePlayerCouldClearCutsThePath)
{
    const RoadTrimCase& c = GetParam();
    // Bushes on (5, 8) and, nearer the goal, (5, 11).
    PlaceAll(ROADS_STONE, {{5, 8}, {5, 11}}, 1);
    ASSERT_TRUE(LoadIsland());
    for (const int id : {1, 2}) {
        ASSERT_NE(Shown().GetById(id)->GetMapComponent<StoryObjectJungleComponent>(), nullptr);
        if (auto* underCloud = Shown().GetById(id)->GetMapComponent<MapObjectUnderCloudComponent>()) {
            // Opens the clouds over both bushes so that neither is passed over for being covered.
            // This has to come before the case's change, since one case closes the clouds over the
            // second bush again.
            underCloud->ToAlpha(1.0f, 0.0f, true);
        }
    }
    c.Change(*Shown().GetById(2));
    const RoadCells path = RoadLine({5, 5}, {5, 14});
    // Filled in by the call below, which returns the path and the blocking object together.
    MapObjectStory* blocker = nullptr;
    const RoadCells trimmed = Roads().TrimPathToMapObject(path, blocker);
    EXPECT_EQ(blocker, c.Blocker != 0 ? Shown().GetById(c.Blocker) : nullptr);
    // The trimmed path keeps the blocker's own cell and everything after it: a blocker on (5, 11)
    // leaves the four cells from y = 11 to y = 14, one on (5, 8) leaves seven.
    EXPECT_EQ(trimmed, RoadLine(c.From, {5, 14}));
}

// After the first case, each one gives a different reason for the second bush not to count, and
// each time the first bush must take its place.
INSTANTIATE_TEST_SUITE_P(Cases, MapRoadsComponentTrimTest,
    ::testing::Values(RoadTrimCase{"two blockers: the one nearer the goal", [](MapObject&) {}, 2, {5, 11}},
        RoadTrimCase{"the nearer one locked",
            [](MapObject& far) { far.AddMapComponent<MapObjectLockKeysComponent>().AddKey("quest"); }, 1, {5, 8}},
        RoadTrimCase{"the nearer one under closed clouds",
            [](MapObject& far) { far.GetMapComponent<MapObjectUnderCloudComponent>()->ToAlpha(0.0f, 0.0f, true); }, 1,
            {5, 8}},
        RoadTrimCase{"the nearer one removed", [](MapObject& far) { far.UserMapObject->IsRemoved = true; }, 1, {5, 8}},
        RoadTrimCase{"the nearer one hidden", [](MapObject& far) { far.SetIsShowed(false); }, 1, {5, 8}}),
    [](const ::testing::TestParamInfo<RoadTrimCase>& info) { return RoadCaseName(info.param.Name); });

TEST_F(MapRoadsComponentTest, APathWithoutObstaclesIsKeptWhole)
{
    PlaceAll(ROADS_STONE, {{5, 8}}, 1);
    ASSERT_TRUE(LoadIsland());
    Shown().GetById(1)->AddMapComponent<MapObjectLockKeysComponent>().AddKey("quest");
    // Starts out pointing at the bush, so the null expected at the end shows that the call resets
    // it when nothing blocks.
    MapObjectStory* blocker = Shown().GetById(1) != nullptr ? dynamic_cast<MapObjectStory*>(Shown().GetById(1)) : nullptr;
    const RoadCells path = RoadLine({5, 5}, {5, 14});
    EXPECT_EQ(Roads().TrimPathToMapObject(path, blocker), path);
    EXPECT_EQ(blocker, nullptr);
}

TEST_F(MapRoadsComponentTest, NoObjectIsLoggedAndEndsAtTheOrigin)
{
    ASSERT_TRUE(LoadIsland());
    // Created before the call, so that the error it logs is recorded.
    LogRecord log;
    EXPECT_EQ(Roads().GetFirstGreenOrCenterPosition(nullptr), (IsoCell{0, 0}));
    const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("mapObject 'null' or containter"), std::string::npos) << errors[0];
}

TEST_F(MapRoadsComponentTest, TheWayToAnObjectPointsTheArrowAtItsCentre)
{
    DefineStory(950, "obstacle", {2, 2});
    Place(Island(), "[1,950,10,10]");
    ASSERT_TRUE(LoadIsland());
    // Looked up by interface, as a caller that does not know the concrete component would; the
    // next checks make sure it is the same object.
    auto* roads = Shown().GetMapComponent<IMapPlayerRoads>();
    ASSERT_NE(roads, nullptr) << "the fast search finds the roads as its guide";
    EXPECT_EQ(roads, Shown().GetMapComponent<MapRoadsComponent>());

    MapObject& rock = *Shown().GetById(1);
    engine::Promise<void> guided = roads->ShowPlayerPathToPointReverse(rock);
    bool pointed = false;
    // The frame limit turns a guide that never finishes into a failed check below instead of an
    // endless loop.
    for (int frame = 0; frame < 300 && guided.IsPending(); ++frame) {
        Frame();
        const engine::GameObject* arrow = Path().Arrow();
        // Remembered once seen, since the arrow need not stay there until the guide ends. The rock
        // covers (9..10, 9..10), and its centre reads as cell (9, 9).
        pointed = pointed || (arrow != nullptr && arrow->ActiveSelf() && CellOf(*arrow) == IsoCell{9, 9});
    }
    EXPECT_TRUE(guided.IsResolved());
    EXPECT_TRUE(pointed);
    EXPECT_FALSE(Locked());
}

// The road search as first written, over the path finder's own wave: the
// paths the island's faster search must still give, cell for cell.
RoadCells ReferenceNearestRoad(const MapRoadsComponent& roads, IsoCell start, bool diagonal)
{
    const IsoTileMatrixAbstract& grid = *Game::Map()->TileMatrix;
    bool found = false;
    IsoCell roadPoint = start;
    // The callback decides whether the wave may enter a cell. Once a road is found it refuses
    // every further cell, which ends the search at the first road cell met.
    const PathFinder::Wave wave = PathFinder::getWave(
        start,
        [&](IsoCell cell, int) {
            if (found || roads.HasStaticObjects(cell) || !grid.IsTileExist(cell) || !grid.IsGroundTile(cell)) {
                return false;
            }
            if (roads.IsRoad(cell)) {
                roadPoint = cell;
                found = true;
            }
            // The road cell itself is let in too, otherwise the wave would hold no way back from
            // it to the start.
            return true;
        },
        diagonal);
    // Without a reachable road the result is the start alone, never an empty path, so the caller
    // may take its last cell unchecked.
    return found ? PathFinder::getPathFromWave(wave, roadPoint) : RoadCells{start};
}

RoadCells ReferenceAlongRoads(const MapRoadsComponent& roads, IsoCell a, IsoCell b, bool diagonal)
{
    // Equal ends still give two cells, one for each end of the middle piece.
    if (a == b) {
        return {a, a};
    }
    const IsoTileMatrixAbstract& grid = *Game::Map()->TileMatrix;
    // One end on a road is enough to confine the middle piece to road cells; only when neither end
    // is on a road does it cross open ground.
    const bool onRoads = roads.IsRoad(a) || roads.IsRoad(b);
    bool reached = false;
    const PathFinder::Wave wave = PathFinder::getWave(
        a,
        [&](IsoCell cell, int) {
            if (reached) {
                return false;
            }
            // Tested before the road and ground rules, so the goal is accepted even when it is off
            // the road or not on the ground.
            if (cell == b) {
                reached = true;
                return true;
            }
            // Static objects are not asked about here, which is why a locked object on the road
            // does not turn the walk aside.
            return onRoads ? roads.IsRoad(cell) : grid.IsTileExist(cell) && grid.IsGroundTile(cell);
        },
        diagonal);
    return PathFinder::getPathFromWave(wave, b);
}

RoadCells ReferenceRoadPath(const MapRoadsComponent& roads, IsoCell from, IsoCell to, bool diagonal)
{
    RoadCells path = ReferenceNearestRoad(roads, from, diagonal);
    RoadCells toRoad = ReferenceNearestRoad(roads, to, diagonal);
    // The second search runs outwards from the goal, so its cells are turned round to lead from
    // the road to the goal.
    std::reverse(toRoad.begin(), toRoad.end());
    // The cell (0, 0) counts as no road found, and the middle piece then starts at the path's own
    // start. The goal side follows the same rule, and both must match the tested search even when
    // a road covers that corner.
    const IsoCell a = path.back() == IsoCell{0, 0} ? from : path.back();
    const IsoCell b = toRoad.front() == IsoCell{0, 0} ? to : toRoad.front();
    const RoadCells middle = ReferenceAlongRoads(roads, a, b, diagonal);
    // The pieces are joined without folding, and the comparison is exact. From (6, 5) back to
    // itself, (3, 5) appears four times in a row: once from each outer piece and twice from the
    // middle.
    path.insert(path.end(), middle.begin(), middle.end());
    path.insert(path.end(), toRoad.begin(), toRoad.end());
    return path;
}

// Cells (3, 3) and (3, 12) give {"tile": "road", "min": [3, 3], "max": [3, 12]}, one filled
// rectangle with both corners included.
std::string RoadTile(IsoCell min, IsoCell max)
{
    return R"({"tile": "road", "min": [)" + std::to_string(min.x) + ", " + std::to_string(min.y) + "], \"max\": ["
        + std::to_string(max.x) + ", " + std::to_string(max.y) + "]}";
}

// The text begins with a comma because it is added behind other layers in a list; each pair of
// cells becomes one fill.
std::string RoadsLayer(const std::vector<std::pair<IsoCell, IsoCell>>& lines)
{
    std::string fills;
    for (const auto& [min, max] : lines) {
        fills += (fills.empty() ? "" : ", ") + RoadTile(min, max);
    }
    return R"(,{"name": "Roads", "tilemap": {"cellSize": [1, 0.5], "fill": [)" + fills + "]}}";
}

// The layout of an island on which all pairs of cells are compared. Static and water cells serve
// twice, as obstacles and as extra path ends.
struct RoadIslandCase {
    const char* Name;
    // Painted instead of the fixture's road along x = 3 when not empty.
    std::vector<std::pair<IsoCell, IsoCell>> Roads;
    std::vector<IsoCell> Water;
    std::vector<IsoCell> Teleports;
    std::vector<IsoCell> Statics;
    bool WithoutRoads;
};

class MapRoadsComponentSameWayTest : public MapRoadsComponentTest, public ::testing::WithParamInterface<RoadIslandCase> {};

// Every pair of these cells, both ways, with and without diagonal steps:
// roads, their ends, ground, water, static cells, the corners, and cells
// beside and far off the grid.
TEST_P(MapRoadsComponentSameWayTest, EveryPathIsTheFirstSearchsPath)
{
    const RoadIslandCase& c = GetParam();
    if (!c.Roads.empty()) {
        WithoutClouds = true;
        IslandGridLayers = RoadsLayer(c.Roads);
    }
    // These settings are read when the island is built, so they must be in place before the load
    // below.
    WaterCells = c.Water;
    TeleportCells = c.Teleports;
    ASSERT_TRUE(LoadWithStatics(c.Statics, c.WithoutRoads));
    std::vector<IsoCell> cells{{6, 5}, {6, 10}, {3, 3}, {3, 7}, {3, 12}, {0, 0}, {19, 19}, {0, 19}, {12, 13}, {15, 15},
        {9, 8}, {-1, 4}, {20, 10}, {21, 12}, {23, 0}, {-6, -6}, {-6, -5}, {40, 3}};
    cells.insert(cells.end(), c.Statics.begin(), c.Statics.end());
    // Takes at most three water cells to limit the number of pairs; the minimum also covers
    // shorter and empty lists, which must not be read past their end.
    cells.insert(cells.end(), c.Water.begin(), c.Water.begin() + std::min<std::ptrdiff_t>(3, std::ssize(c.Water)));
    for (const bool diagonal : {false, true}) {
        for (const IsoCell from : cells) {
            for (const IsoCell to : cells) {
                // Stops at the first pair that differs and names it. The 18 fixed cells alone make
                // 324 pairs, run once without and once with diagonal steps.
                ASSERT_EQ(Roads().GetRoadPath(from, to, diagonal), ReferenceRoadPath(Roads(), from, to, diagonal))
                    << "from " << from.x << "," << from.y << " to " << to.x << "," << to.y << (diagonal ? " with diagonals" : "");
            }
        }
    }
}

// RowWithAGap(8, 10) gives the 19 cells of row 8 without (10, 8), which leaves a single crossing
// between the two halves of a 20-cell-wide island.
std::vector<IsoCell> RowWithAGap(int y, int gap)
{
    std::vector<IsoCell> row;
    for (int x = 0; x < 20; ++x) {
        if (x != gap) {
            row.push_back({x, y});
        }
    }
    return row;
}

// The second island puts a static object on (10, 9), right behind the gap in its water, so the
// crossing is open to the middle piece but obstructed for the search for a road.
INSTANTIATE_TEST_SUITE_P(Cases, MapRoadsComponentSameWayTest,
    ::testing::Values(RoadIslandCase{"the fixture's road", {}, {}, {}, {}, false},
        RoadIslandCase{"no roads", {}, {}, {}, {}, true},
        RoadIslandCase{"water across with a gap and static objects", {}, RowWithAGap(8, 10), {{14, 2}, {15, 2}},
            {{5, 4}, {6, 3}, {6, 6}, {3, 9}, {10, 9}, {16, 15}}, false},
        // Roads run off the ground: along them the search leaves the grid.
        RoadIslandCase{"roads beyond the ground", {{{3, 3}, {3, 12}}, {{3, 12}, {23, 12}}, {{23, 0}, {23, 12}}, {{0, 0}, {6, 0}}},
            RowWithAGap(15, 2), {}, {{4, 12}, {22, 5}}, false},
        // From the road, the start's wave meets no other: the goal's wave still finds the start's road.
        RoadIslandCase{"a lone road cell", {{{15, 15}, {15, 15}}}, {}, {}, {}, false},
        RoadIslandCase{"a ring of road round teleport ground", {{{5, 5}, {14, 5}}, {{14, 5}, {14, 14}}, {{5, 14}, {14, 14}}, {{5, 5}, {5, 14}}},
            {{9, 9}, {10, 10}}, {{8, 8}, {9, 8}, {10, 8}, {11, 11}}, {{5, 9}, {14, 9}}, false}),
    [](const ::testing::TestParamInfo<RoadIslandCase>& info) { return RoadCaseName(info.param.Name); });

// The benchmark's island: 300 x 300 ground with a cross of roads through its
// middle, from near one corner to near the other, then with the roads gone.
TEST_F(MapRoadsComponentTest, TheBenchmarkIslandsPathsAreTheFirstSearchsPaths)
{
    constexpr int SIDE = 300;
    IslandSide = SIDE;
    WithoutClouds = true;
    // Two fills, column 150 and row 150, each running from 0 to 299.
    IslandGridLayers = RoadsLayer({{{SIDE / 2, 0}, {SIDE / 2, SIDE - 1}}, {{0, SIDE / 2}, {SIDE - 1, SIDE / 2}}});
    ASSERT_TRUE(LoadIsland());
    const IsoCell player{20, 30};
    const IsoCell target{SIDE - 25, SIDE - 15};
    // The run with roads has to come first, because clearing them is not undone within the test.
    for (const bool withoutRoads : {false, true}) {
        if (withoutRoads) {
            Roads().Roads.clear();
        }
        const RoadCells path = Roads().GetRoadPath(player, target, false);
        EXPECT_EQ(path, ReferenceRoadPath(Roads(), player, target, false)) << (withoutRoads ? "without roads" : "on the roads");
        // The reference could share a mistake about the ends, so these are checked on their own as
        // well.
        EXPECT_EQ(path.front(), player);
        EXPECT_EQ(path.back(), target);
    }
}

} // namespace

