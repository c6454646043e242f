// The energy cost matrix on the fixture's 20 x 20 island with the player at
// (12, 13): what entering story objects costs, what blocks the way, and where
// ways stop.

#include "game/GameLoopFixture.h"
#include "game/Map/Components/PathIslandFixture.h"

#include "Events/EventController.h"
#include "Map/Components/MapEnergyMatrixComponent.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/MapEvents.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/EntityStory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

constexpr int ENERGY_WALL = 910;  // cannot be cleared
constexpr int ENERGY_BUSH = 911;  // 2 energy
constexpr int ENERGY_LOG = 912;   // 5 energy over two cells along y

class MapEnergyMatrixComponentTest : public test::PathIslandFixture {
protected:
    MapEnergyMatrixComponentTest()
    {
        DefineStory(ENERGY_WALL, "obstacle");
        DefineStory(ENERGY_BUSH, "obstacle")->EnergyCount = 2;
        // The log covers the cell it is placed on and the one before it along y: placed at (12,
        // 16) it lies on (12, 15) and (12, 16).
        DefineStory(ENERGY_LOG, "obstacle", {1, 2})->EnergyCount = 5;
    }

    // Called many times in a test, this relies on AddMapComponent handing back the component that
    // is already there. After DestroyComponent it would add a fresh one.
    static MapEnergyMatrixComponent& Matrix() { return Shown().AddMapComponent<MapEnergyMatrixComponent>(); }
    static int WeightAt(IsoCell cell)
    {
        // Brings the weights up to date before the tile is read. A result of -1 means there is no
        // such tile, which differs from 0 for a free way and from UNREACHED.
        Matrix().TryCalculate();
        const WeightTile* tile = Matrix().TileAt(cell);
        return tile != nullptr ? tile->Weight : -1;
    }
    // The row y as water, but for the cell at x = 12.
    void WaterRowWithAGap(int y)
    {
        // The gap lies in the player's own column, x = 12. Cells are added to WaterCells, so
        // several rows may be closed, and this must be done before the island is loaded.
        for (int x = 0; x < 20; ++x) {
            if (x != 12) {
                WaterCells.push_back({x, y});
            }
        }
    }
    static void PlaceOne(int id, int entity, IsoCell cell)
    {
        Place(Island(), "[" + std::to_string(id) + "," + std::to_string(entity) + "," + std::to_string(cell.x) + ","
                + std::to_string(cell.y) + "]");
    }
};

TEST_F(MapEnergyMatrixComponentTest, AnObjectOverTwoCellsIsPaidOnceOnEnteringIt)
{
    // The only way south goes through the log on (12, 15) and (12, 16).
    WaterRowWithAGap(15);
    WaterRowWithAGap(16);
    PlaceOne(1, ENERGY_LOG, {12, 16});
    ASSERT_TRUE(LoadIsland());

    EXPECT_EQ(WeightAt({12, 14}), 0);
    // Entering the log costs 5. Stepping on to (12, 16) stays on the same object and adds nothing,
    // and since the whole south lies behind the log, even (3, 19) carries 5.
    EXPECT_EQ(WeightAt({12, 15}), 5);
    EXPECT_EQ(WeightAt({12, 16}), 5);
    EXPECT_EQ(WeightAt({12, 17}), 5);
    EXPECT_EQ(WeightAt({3, 19}), 5);
    EXPECT_EQ(Matrix().GetPath({12, 18}), (std::vector<IsoCell>{{12, 14}, {12, 15}, {12, 16}, {12, 17}, {12, 18}}));
}

TEST_F(MapEnergyMatrixComponentTest, AnObjectThatCannotBeClearedIsWalkedAroundOrClosesTheWay)
{
    PlaceOne(1, ENERGY_WALL, {12, 14});
    ASSERT_TRUE(LoadIsland());

    EXPECT_EQ(WeightAt({12, 14}), WeightTile::UNREACHED);
    // The way leaves out the player's cell: one step aside, two south and one back make four
    // cells, for example (13, 13), (13, 14), (13, 15), (12, 15).
    const std::vector<IsoCell> around = Matrix().GetPath({12, 15});
    EXPECT_EQ(around.size(), 4u);
    EXPECT_EQ(std::count(around.begin(), around.end(), IsoCell{12, 14}), 0);
    EXPECT_TRUE(Matrix().GetPath({12, 14}).empty());
}

TEST_F(MapEnergyMatrixComponentTest, AWallAcrossTheIslandLeavesTheFarSideUnreached)
{
    WaterRowWithAGap(15);
    PlaceOne(1, ENERGY_WALL, {12, 15});
    ASSERT_TRUE(LoadIsland());

    EXPECT_EQ(WeightAt({12, 16}), WeightTile::UNREACHED);
    EXPECT_TRUE(Matrix().GetPath({12, 19}).empty());
    EXPECT_EQ(WeightAt({5, 15}), 0) << "the water of the wall's row is reached from the near side";
}

TEST_F(MapEnergyMatrixComponentTest, AWayEndsOnATileThePlayerCannotStandOn)
{
    WaterCells = {{12, 15}};
    ASSERT_TRUE(LoadIsland());

    // The comma runs TryCalculate() first, so that TileAt() reads a finished matrix.
    const WeightTile* water = (Matrix().TryCalculate(), Matrix().TileAt({12, 15}));
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->Weight, 0);
    EXPECT_EQ(Matrix().GetPath({12, 15}), (std::vector<IsoCell>{{12, 14}, {12, 15}}));
    EXPECT_FALSE(water->HasChildren()) << "no way goes on from the water";
    // The cell south of the water is still reached, but from another neighbour.
    EXPECT_NE(Matrix().TileAt({12, 16})->Parent(), water);
}

TEST_F(MapEnergyMatrixComponentTest, OfTwoEqualWaysTheOneRelaxedFirstKeepsTheTile)
{
    ASSERT_TRUE(LoadIsland());

    // (13, 14) is as near through (13, 13) as through (12, 14): the east step is offered first.
    EXPECT_EQ(Matrix().GetPath({13, 14}), (std::vector<IsoCell>{{13, 13}, {13, 14}}));
    // The same tie to the north-west: (11, 12) is as near through (12, 12) as through (11, 13),
    // and the north step is offered before the west one.
    EXPECT_EQ(Matrix().GetPath({11, 12}), (std::vector<IsoCell>{{12, 12}, {11, 12}}));
    EXPECT_TRUE(Matrix().GetPath({12, 13}).empty()) << "the player's own cell";
}

TEST_F(MapEnergyMatrixComponentTest, ThePlayersOwnTileCostsWhatStandsOnIt)
{
    PlaceOne(1, ENERGY_BUSH, {5, 5});
    PlaceOne(2, ENERGY_BUSH, {5, 7});
    ASSERT_TRUE(LoadIsland());
    // The player now stands on the first bush. The start has no parent to share that bush with, so
    // its 2 is paid there and carried on: (5, 6) is 2, and the second bush makes (5, 7) 4.
    Shown().Player->SetPosition({5, 5}, true, true);

    EXPECT_EQ(WeightAt({5, 5}), 2);
    EXPECT_EQ(Matrix().TileAt({5, 5})->Parent(), nullptr);
    EXPECT_EQ(WeightAt({5, 6}), 2);
    EXPECT_EQ(WeightAt({5, 7}), 4);
}

TEST_F(MapEnergyMatrixComponentTest, ACheaperWayFoundLaterLowersEverythingReachedThroughTheDearerOne)
{
    // Straight north goes through the bush: those cells are reached first at 2, then for free around it.
    PlaceOne(1, ENERGY_BUSH, {12, 12});
    ASSERT_TRUE(LoadIsland());

    // The bush's own cell keeps its price, as there is no way onto it without entering the bush.
    // The cells behind it are the ones that drop to 0.
    EXPECT_EQ(WeightAt({12, 12}), 2);
    for (const IsoCell cell : {IsoCell{12, 11}, IsoCell{12, 10}, IsoCell{12, 5}, IsoCell{12, 0}}) {
        EXPECT_EQ(WeightAt(cell), 0) << cell.x << "," << cell.y;
    }
    const std::vector<IsoCell> path = Matrix().GetPath({12, 10});
    EXPECT_EQ(std::count(path.begin(), path.end(), IsoCell{12, 12}), 0);
}

TEST_F(MapEnergyMatrixComponentTest, AMapObjectUpdateMakesTheNextLookRecompute)
{
    ASSERT_TRUE(LoadIsland());
    EXPECT_EQ(WeightAt({12, 15}), 0);
    EXPECT_FALSE(Matrix().IsDirty());

    PlaceOne(1, ENERGY_WALL, {12, 14});
    Frames(3);
    // The event marks the matrix dirty without recomputing it. GetPath() then does the work and
    // clears the mark, and the way around the new wall has four cells.
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(Island()[1]));
    EXPECT_TRUE(Matrix().IsDirty());
    EXPECT_EQ(Matrix().GetPath({12, 15}).size(), 4u);
    EXPECT_FALSE(Matrix().IsDirty());

    // The delegate is built while the component lives, because Matrix() would add a new one after
    // the destroy. GetMapComponent is used below for the same reason.
    const EventController::EventDelegate<MapEvents::UserMapObjectUpdate> listener(
        &Matrix(), &MapEnergyMatrixComponent::OnUserMapObjectUpdated);
    ASSERT_TRUE(EventController::HasListener(listener));
    Shown().DestroyComponent<MapEnergyMatrixComponent>();
    EXPECT_EQ(Shown().GetMapComponent<MapEnergyMatrixComponent>(), nullptr);
    EXPECT_FALSE(EventController::HasListener(listener));
    // Sent once more with the component gone, when no listener of it may be left to call.
    EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(Island()[1]));
}

// The matrix as first written: tiles in a hash by cell with their story
// objects, children in vectors, each pass's ways kept unique in a hash set.
// Every tile of the faster matrix must carry its weight and parent.
class ReferenceMatrix {
public:
    struct Tile {
        IsoCell Cell;
        TileBaseType Type = TileBaseType::Unknown;
        std::vector<const MapObjectStory*> Stories;
        // Set when at least one story object on the cell cannot be removed. No way is offered into
        // such a tile, though the player may start on one.
        bool Blocked = false;
        int Weight = INT_MAX;
        // Parent and Children are plain pointers into _tiles, which owns the tiles. They mirror
        // each other: a tile with a parent is listed once among that parent's children.
        Tile* Parent = nullptr;
        std::vector<Tile*> Children;
    };

    // The whole calculation happens here. The grid is filled first, then ways spread from the
    // player's cell in passes, until a pass improves nothing and leaves no new pairs behind.
    explicit ReferenceMatrix(const MapBase& map) : _player(*map.Player)
    {
        const IsoTileMatrixAbstract& grid = *map.TileMatrix;
        for (int x = grid.MinTile.x; x <= grid.MaxTile.x; ++x) {
            for (int y = grid.MinTile.y; y <= grid.MaxTile.y; ++y) {
                auto tile = std::make_unique<Tile>();
                tile->Cell = {x, y};
                tile->Type = grid.GetTileType(tile->Cell);
                for (const MapObject* object : map.MapObjectsOn(tile->Cell)) {
                    if (const auto* story = dynamic_cast<const MapObjectStory*>(object)) {
                        // An object over two cells is listed on both tiles, which is how Compare
                        // sees that a step stays on the same object.
                        tile->Stories.push_back(story);
                        tile->Blocked = tile->Blocked || (story->StoryEntity() != nullptr && !story->StoryEntity()->IsRemovable());
                    }
                }
                _tiles[tile->Cell] = std::move(tile);
            }
        }
        Tile* start = At(_player.Position());
        if (start == nullptr) {
            return;
        }
        Compare(*start, nullptr);
        while (!_next.empty()) {
            // The pairs are moved out, so Compare can queue the next pass while this one is
            // walked. Clearing _seen lets a pair come back in a later pass, when a cheaper way has
            // been found, but not twice within one.
            const std::vector<std::pair<Tile*, Tile*>> pass = std::exchange(_next, {});
            _seen.clear();
            for (const auto& [from, to] : pass) {
                if (from->Weight != INT_MAX) {
                    Compare(*to, from);
                }
            }
        }
    }

    Tile* At(IsoCell cell) const
    {
        const auto found = _tiles.find(cell);
        return found != _tiles.end() ? found->second.get() : nullptr;
    }

private:
    // The standard library has no hash for pairs. The order of the two tiles matters, as a step
    // from a to b is not the step from b to a.
    struct PairHash {
        std::size_t operator()(const std::pair<Tile*, Tile*>& pair) const noexcept
        {
            return std::hash<const void*>{}(pair.first) * 31 + std::hash<const void*>{}(pair.second);
        }
    };

    // Offers tile a way through parent and takes it if it is strictly cheaper. A null parent marks
    // the start, which pays for everything that stands on it.
    void Compare(Tile& tile, Tile* parent)
    {
        int energy = 0;
        for (const MapObjectStory* story : tile.Stories) {
            const int cost = story->StoryEntity() != nullptr ? story->StoryEntity()->EnergyCount : 0;
            // An object that also stands on the parent was paid for on entering it. On the step
            // from (12, 15) to (12, 16) of one log the cost is 0, not another 5.
            if (cost > 0 && (parent == nullptr || std::find(parent->Stories.begin(), parent->Stories.end(), story) == parent->Stories.end())) {
                energy += cost;
            }
        }
        // How much cheaper the new way is, in long long so that the sum cannot overflow. An
        // unreached tile holds INT_MAX: with a parent at 0 and a bush of 2, diff is INT_MAX - 2,
        // and taking it off leaves 2. An equal way gives 0 and is refused, so the first one found
        // stays.
        const long long diff = static_cast<long long>(tile.Weight) - ((parent != nullptr ? parent->Weight : 0) + static_cast<long long>(energy));
        if (diff < 1) {
            return;
        }
        // The old parent must let go of the tile first, or a later drop in the old parent's weight
        // would be passed on to a subtree that no longer hangs from it.
        if (tile.Parent != nullptr) {
            std::erase(tile.Parent->Children, &tile);
        }
        tile.Parent = parent;
        if (parent != nullptr) {
            parent->Children.push_back(&tile);
        }
        // The tile and all below it fall by the same amount, since the costs between them do not
        // change. Cells behind a bush at 2 drop to 0 together once the bush is passed for free. No
        // loop can form: a tile below weighs at least as much as this one, so a way offered from
        // it gives a diff of 0 or less.
        std::vector<Tile*> pending{&tile};
        while (!pending.empty()) {
            Tile* below = pending.back();
            pending.pop_back();
            below->Weight -= static_cast<int>(diff);
            pending.insert(pending.end(), below->Children.begin(), below->Children.end());
        }
        // The tile has its weight and parent by now but offers no way on, so ways end on water. A
        // player who starts on water leaves the other tiles unreached.
        if (!_player.CanPlaceOnTileType(tile.Type)) {
            return;
        }
        const IsoCell c = tile.Cell;
        // North, east, south, west. This order settles ties between equal ways, and as parents are
        // compared too, changing it would make tiles differ even where weights agree.
        for (const IsoCell cell : std::array<IsoCell, 4>{{{c.x, c.y - 1}, {c.x + 1, c.y}, {c.x, c.y + 1}, {c.x - 1, c.y}}}) {
            Tile* neighbour = At(cell);
            // The insert comes last, so a pair is remembered only when it is really queued.
            if (neighbour != nullptr && neighbour != tile.Parent && !neighbour->Blocked && _seen.insert({&tile, neighbour}).second) {
                _next.emplace_back(&tile, neighbour);
            }
        }
    }

    const MapObject& _player;
    std::unordered_map<IsoCell, std::unique_ptr<Tile>> _tiles;
    std::vector<std::pair<Tile*, Tile*>> _next;
    std::unordered_set<std::pair<Tile*, Tile*>, PairHash> _seen;
};

// Each cell's weight and the cell it is reached from against the reference;
// the number of cells that differ, the first few reported.
int CellsDifferingFromTheReference(MapEnergyMatrixComponent& matrix)
{
    // Calculates outright instead of through TryCalculate(), so the comparison does not rest on
    // the dirty mark after the player or the objects have changed.
    matrix.Calculate();
    const ReferenceMatrix reference(*Game::Map());
    const IsoTileMatrixAbstract& grid = *Game::Map()->TileMatrix;
    int differing = 0;
    for (int x = grid.MinTile.x; x <= grid.MaxTile.x; ++x) {
        for (int y = grid.MinTile.y; y <= grid.MaxTile.y; ++y) {
            const WeightTile* tile = matrix.TileAt({x, y});
            const ReferenceMatrix::Tile* expected = reference.At({x, y});
            // (-1, -1) stands for no parent on both sides, so the start and the unreached tiles
            // compare equal when both lack one.
            const IsoCell parent = tile != nullptr && tile->Parent() != nullptr ? tile->Parent()->Position() : IsoCell{-1, -1};
            const IsoCell expectedParent = expected->Parent != nullptr ? expected->Parent->Cell : IsoCell{-1, -1};
            if (tile == nullptr || tile->Weight != expected->Weight || parent != expectedParent) {
                // All differing cells are counted, but five at most are reported, so a failure on
                // the 200 x 200 island does not print thousands of lines. A cell that differs in
                // its parent alone shows the same weight twice.
                if (++differing <= 5) {
                    ADD_FAILURE() << "at " << x << "," << y << ": weight " << (tile != nullptr ? tile->Weight : -1) << " for "
                                  << expected->Weight;
                }
            }
        }
    }
    return differing;
}

struct EnergyIslandCase {
    const char* Name;
    // The player is moved here after loading, so the matrix has to start from this cell and not
    // from the fixture's (12, 13).
    IsoCell Player;
    std::vector<IsoCell> Bushes;
    std::vector<IsoCell> Logs; // 5 energy over (x, y - 1) and (x, y)
    std::vector<IsoCell> Walls;
    std::vector<IsoCell> Water;
};

// Takes PlaceOne, Matrix and the story definitions from the plain fixture, and adds the case as a
// parameter.
class MapEnergyMatrixComponentSameTilesTest : public MapEnergyMatrixComponentTest,
                                               public ::testing::WithParamInterface<EnergyIslandCase> {};

TEST_P(MapEnergyMatrixComponentSameTilesTest, EveryTileKeepsTheFirstMatrixsWeightAndParent)
{
    const EnergyIslandCase& c = GetParam();
    WaterCells = c.Water;
    // Ids run on through bushes, logs and walls, so no two objects of a case share one.
    int id = 1;
    for (const auto& [entity, cells] : {std::pair{ENERGY_BUSH, &c.Bushes}, std::pair{ENERGY_LOG, &c.Logs}, std::pair{ENERGY_WALL, &c.Walls}}) {
        for (const IsoCell cell : *cells) {
            PlaceOne(id++, entity, cell);
        }
    }
    ASSERT_TRUE(LoadIsland());
    Shown().Player->SetPosition(c.Player, true, true);
    EXPECT_EQ(CellsDifferingFromTheReference(Matrix()), 0);
}

// Bushes on every third cell of both axes from (1, 1).
std::vector<IsoCell> BushField()
{
    // 1, 4, 7 and so on to 19 are seven values on each axis, which makes 49 bushes.
    std::vector<IsoCell> bushes;
    for (int x = 1; x < 20; x += 3) {
        for (int y = 1; y < 20; y += 3) {
            bushes.push_back({x, y});
        }
    }
    return bushes;
}

// Bushes on the cells of one colour of a checkerboard, but for the player's
// corner and a few gaps: ways first found through bushes are lowered later.
std::vector<IsoCell> BushCheckerboard()
{
    std::vector<IsoCell> bushes;
    for (int x = 0; x < 20; ++x) {
        for (int y = 0; y < 20; ++y) {
            // (2, 3) gets a bush: the sum 5 is odd and above 3, and 14 + 9 = 23 leaves 1 by 11.
            // (0, 11) is a gap, since 33 leaves 0. The last condition clears the corner around the
            // player at (1, 1).
            if ((x + y) % 2 == 1 && (x * 7 + y * 3) % 11 != 0 && x + y > 3) {
                bushes.push_back({x, y});
            }
        }
    }
    return bushes;
}

std::string EnergyCaseName(const ::testing::TestParamInfo<EnergyIslandCase>& info)
{
    std::string name;
    // GoogleTest allows letters, digits and underscores in a parameter name, so "bare ground"
    // becomes "bare_ground". Two case names must not become equal this way. The cast is needed
    // because isalnum is undefined for negative char values.
    for (const char c : std::string(info.param.Name)) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, MapEnergyMatrixComponentSameTilesTest,
    ::testing::Values(EnergyIslandCase{"bare ground", {12, 13}, {}, {}, {}, {}},
        EnergyIslandCase{"a field of bushes", {12, 13}, BushField(), {}, {}, {}},
        // Ways through the logs and round the walls cost alike: later, cheaper ways relax whole subtrees.
        EnergyIslandCase{"logs, walls and a bush on the player", {4, 4},
            {{4, 4}, {6, 6}, {7, 6}, {10, 2}, {2, 15}}, {{5, 9}, {12, 4}, {12, 12}, {13, 12}},
            {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {6, 8}, {7, 8}, {8, 8}, {9, 8}, {11, 11}, {11, 12}, {11, 13}}, {}},
        EnergyIslandCase{"water rows with gaps", {2, 2}, {{7, 5}, {8, 5}}, {{15, 11}}, {{9, 5}},
            {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}, {15, 10},
                {16, 10}, {17, 10}, {18, 10}, {19, 10}}},
        EnergyIslandCase{"a checkerboard of bushes", {1, 1}, BushCheckerboard(), {}, {}, {}},
        EnergyIslandCase{"the player on water", {9, 9}, BushField(), {}, {}, {{9, 9}, {9, 10}}}),
    EnergyCaseName);

// The benchmark's islands: 200 x 200 ground, bare, and with a bush of 2 on
// every fifth cell of both axes and a wall along every tenth row but for one gap.
TEST_F(MapEnergyMatrixComponentTest, TheBenchmarkIslandsTilesKeepTheFirstMatrixsWeightsAndParents)
{
    constexpr int SIDE = 200;
    // The side and the clouds are set before LoadIsland(), as the island is built from them there.
    IslandSide = SIDE;
    WithoutClouds = true;
    std::string rows;
    int id = 1;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // Row 9 has its gap at 9 * 7 = 63, row 19 at 133, and row 29 at 203 % 200 = 3, so the
            // gaps shift from wall to wall. Bushes lie on rows where y % 5 is 2 and so do not meet
            // a wall row.
            const bool wall = y % 10 == 9 && x != (y * 7) % SIDE;
            if (wall || (x % 5 == 2 && y % 5 == 2)) {
                rows += (rows.empty() ? "" : ",") + std::string("[") + std::to_string(id++) + ","
                    + std::to_string(wall ? ENERGY_WALL : ENERGY_BUSH) + "," + std::to_string(x) + "," + std::to_string(y) + "]";
            }
        }
    }
    ASSERT_TRUE(LoadIsland());
    Shown().Player->SetPosition({3, 3}, true, true);
    EXPECT_EQ(CellsDifferingFromTheReference(Matrix()), 0) << "bare ground";

    // The objects go onto the island already loaded, after the bare comparison, so one matrix is
    // checked in both states. The frames let the map take the new objects in before the reference
    // reads them.
    Place(Island(), rows);
    Frames(3);
    EXPECT_EQ(CellsDifferingFromTheReference(Matrix()), 0) << "bushes and walls";
    EXPECT_GT(Matrix().GetPath({SIDE - 1, SIDE - 2}).size(), static_cast<std::size_t>(SIDE)) << "the way winds through the gaps";
}

} // namespace

