// The two story tile matrices on a 150 x 150 story island of ground holding
// 2,000 story objects of 2 x 2 cells, inside whole: a query of the story
// objects inside a cell (over every cell of the island), an object removed
// and added again, and the heap each matrix takes with the objects in it
// (counter "heap_KB"). Compare the bucketed matrix with the per-tile one.

#include "GroundIsland.h"

#include "IsoEngine/StoryTileMatrix.h"
#include "IsoEngine/StoryTileMatrixOLD.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapStoryObject.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <vector>

namespace {

// The kinds of ground play no part in which objects are inside a cell.
TileBaseType GroundEverywhere(const Tile& /*tile*/) { return TileBaseType::Ground; }

constexpr int SIDE = 150;
constexpr int OBJECTS = 2000;
// Objects two cells wide every three cells leave one free cell between neighbours, so no cell lies
// inside two objects.
constexpr int SPACING = 3;

// One island for both kinds of matrix: Filled builds either of them on the same tilemap from the
// same objects, so the figures differ by the matrix alone.
class StoryObjectsIsland {
public:
    StoryObjectsIsland()
    {
        _entity->Id = 910;
        _entity->ModelId = "hut";
        _entity->Type = "obstacle";
        _entity->SetSizeX(2);
        _entity->SetSizeY(2);
        // The inside is as large as the object, so each object counts for 2 * 2 = 4 inside cells,
        // the 4 in InsideQuery's check.
        _entity->InsideSizeX = 2;
        _entity->InsideSizeY = 2;
        (*_island.AddMapComponent<UserMapStoryEntitiesStatic>().Entities.All)[910] = _entity;
        _map = &_ground.Load(_island);
        for (int index = 0; index < OBJECTS; ++index) {
            // 150 / 3 = 50 objects to a row, so 2,000 of them fill 40 rows. Index 51 is column 1
            // of row 1 and lands on cell {4, 4}; the last one lands on {148, 118}, still within
            // the island.
            const int perRow = SIDE / SPACING;
            const IsoCell cell{1 + (index % perRow) * SPACING, 1 + (index / perRow) * SPACING};
            auto model = std::make_shared<UserMapStoryObject>(index + 1, _entity, &_island);
            auto& object = _map->CreateIsoObject<MapObjectStory>({2, 2});
            object.UpdateByUserMapObject(model, true, false);
            object.SetPosition(cell, true, false);
            // The pointers do not own the objects, which the map created; they are good only as
            // long as the island's scene is.
            Objects.push_back(&object);
            _models.push_back(std::move(model));
        }
    }
    // Each model is given the address of _island, so a copied island would hold models that point
    // into the first one.
    StoryObjectsIsland(const StoryObjectsIsland&) = delete;
    StoryObjectsIsland& operator=(const StoryObjectsIsland&) = delete;

    // The matrix is built on the island's own tilemap and holds its objects, so callers keep it
    // for a shorter time than the island. Load comes before the first AddChild.
    template <typename Matrix>
    std::unique_ptr<Matrix> Filled() const
    {
        auto matrix = std::make_unique<Matrix>(_map->Tilemap.Get(), GroundEverywhere);
        matrix->Load();
        for (MapObjectStory* object : Objects) {
            matrix->AddChild(*object);
        }
        return matrix;
    }

    std::vector<MapObjectStory*> Objects;

private:
    UserMapStory _island{"bench", std::make_shared<Area>()};
    // A single entity stands behind all 2,000 models.
    std::shared_ptr<EntityStory> _entity = std::make_shared<EntityStory>();
    std::vector<std::shared_ptr<UserMapStoryObject>> _models;
    MapBase* _map = nullptr;
    // Last, so that the scene goes before the models.
    bench::GroundIsland _ground{SIDE};
};

template <typename Matrix>
void InsideQuery(benchmark::State& state)
{
    StoryObjectsIsland island;
    const auto matrix = island.Filled<Matrix>();
    // Adds up over all the passes, so the check below multiplies by the number of iterations.
    std::size_t found = 0;
    for (auto _ : state) {
        for (int x = 0; x < SIDE; ++x) {
            for (int y = 0; y < SIDE; ++y) {
                found += matrix->GetStoryTileInsideObjects(IsoCell{x, y}).size();
            }
        }
        benchmark::DoNotOptimize(found);
    }
    // One item is one query, 150 * 150 = 22,500 of them to a pass.
    state.SetItemsProcessed(state.iterations() * SIDE * SIDE);
    // Each pass must find 2,000 * 4 = 8,000 inside cells. This keeps a matrix that answers fast
    // but wrongly from giving a figure.
    if (found != static_cast<std::size_t>(state.iterations()) * OBJECTS * 4) {
        state.SkipWithError("the matrix found another number of inside cells");
    }
}

template <typename Matrix>
void RemoveAndAdd(benchmark::State& state)
{
    StoryObjectsIsland island;
    const auto matrix = island.Filled<Matrix>();
    std::size_t next = 0;
    for (auto _ : state) {
        // Takes the objects in turn and starts over after the last, so the time is not that of one
        // favourable place. The object is added back in the same pass, which leaves the matrix
        // full for the next.
        MapObjectStory& object = *island.Objects[next++ % OBJECTS];
        matrix->RemoveChild(object);
        matrix->AddChild(object);
    }
    state.SetItemsProcessed(state.iterations());
}

template <typename Matrix>
void Memory(benchmark::State& state)
{
    StoryObjectsIsland island;
    double kilobytes = 0;
    for (auto _ : state) {
        // Heap bytes in use as glibc counts them. The island is already built, so the difference
        // covers what Filled allocates and keeps.
        const std::size_t before = mallinfo2().uordblks;
        auto matrix = island.Filled<Matrix>();
        // Read while the matrix is still alive; it is freed at the end of the pass, before the
        // next "before" is taken. The counter shows the last pass.
        kilobytes = static_cast<double>(mallinfo2().uordblks - before) / 1024.0;
        benchmark::DoNotOptimize(matrix.get());
    }
    state.counters["heap_KB"] = kilobytes;
}

// The name of the registered function is the name in the report. Each Bucketed and PerTile pair
// runs the same template, so the two can be compared directly.
void BucketedInsideQuery(benchmark::State& state) { InsideQuery<StoryTileMatrix>(state); }
void PerTileInsideQuery(benchmark::State& state) { InsideQuery<StoryTileMatrixOLD>(state); }
void BucketedRemoveAndAdd(benchmark::State& state) { RemoveAndAdd<StoryTileMatrix>(state); }
void PerTileRemoveAndAdd(benchmark::State& state) { RemoveAndAdd<StoryTileMatrixOLD>(state); }
void BucketedMemory(benchmark::State& state) { Memory<StoryTileMatrix>(state); }
void PerTileMemory(benchmark::State& state) { Memory<StoryTileMatrixOLD>(state); }

} // namespace

BENCHMARK(BucketedInsideQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(PerTileInsideQuery)->Unit(benchmark::kMicrosecond);
BENCHMARK(BucketedRemoveAndAdd)->Unit(benchmark::kNanosecond);
BENCHMARK(PerTileRemoveAndAdd)->Unit(benchmark::kNanosecond);
BENCHMARK(BucketedMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(PerTileMemory)->Unit(benchmark::kMillisecond);
