// The farm editor's energy cost matrix of a 200 x 200 story island of ground,
// recomputed from scratch: over bare ground, and with a bush of 2 energy on
// every fifth cell of both axes and a wall that cannot be cleared along every
// tenth row but for one gap, so that the cheapest ways wind and improve.

#include "GroundIsland.h"

#include "Map/Components/MapEnergyMatrixComponent.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapStoryObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int SIDE = 200;
constexpr int BUSH = 900;
constexpr int WALL = 901;
constexpr IsoCell PLAYER{3, 3};
// The last row is a wall: the corner cell above it.
constexpr IsoCell FAR_CORNER{SIDE - 1, SIDE - 2};

class EnergyIsland {
public:
    explicit EnergyIsland(bool withObjects)
    {
        Define(BUSH, 2);
        Define(WALL, -1);
        _map = &_ground.Load(_island);
        _map->Player->SetPosition(PLAYER, true, false);
        if (withObjects) {
            PlaceObstacles();
        }
        Matrix = &_map->AddMapComponent<MapEnergyMatrixComponent>();
    }
    EnergyIsland(const EnergyIsland&) = delete;
    EnergyIsland& operator=(const EnergyIsland&) = delete;

    MapEnergyMatrixComponent* Matrix = nullptr;

private:
    void Define(int id, int energy)
    {
        auto entity = std::make_shared<EntityStory>();
        entity->Id = id;
        entity->ModelId = "obstacle_" + std::to_string(id);
        entity->Type = "obstacle";
        entity->SetSizeX(1);
        entity->SetSizeY(1);
        entity->EnergyCount = energy;
        (*_island.AddMapComponent<UserMapStoryEntitiesStatic>().Entities.All)[id] = entity;
        _entities.push_back(std::move(entity));
    }

    void Place(int entity, IsoCell cell)
    {
        auto model = std::make_shared<UserMapStoryObject>(_nextId++, _entities[entity == BUSH ? 0 : 1], &_island);
        auto& object = _map->CreateIsoObject<MapObjectStory>({1, 1});
        _map->AddChild(object);
        object.UpdateByUserMapObject(model, true, false);
        object.SetPosition(cell);
        _models.push_back(std::move(model));
    }

    void PlaceObstacles()
    {
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                if (y % 10 == 9 && x != (y * 7) % SIDE) {
                    Place(WALL, {x, y});
                } else if (x % 5 == 2 && y % 5 == 2) {
                    Place(BUSH, {x, y});
                }
            }
        }
    }

    UserMapStory _island{"bench", std::make_shared<Area>()};
    std::vector<std::shared_ptr<EntityStory>> _entities;
    std::vector<std::shared_ptr<UserMapStoryObject>> _models;
    MapBase* _map = nullptr;
    int _nextId = 1;
    // Last, so that the scene goes before the models.
    bench::GroundIsland _ground{SIDE};
};

void Recompute(benchmark::State& state, bool withObjects)
{
    EnergyIsland island(withObjects);
    for (auto _ : state) {
        island.Matrix->Calculate();
        benchmark::DoNotOptimize(island.Matrix->Tiles.size());
    }
    const std::size_t cells = island.Matrix->GetPath(FAR_CORNER).size();
    if (island.Matrix->Tiles.size() != static_cast<std::size_t>(SIDE * SIDE) || cells == 0) {
        state.SkipWithError("the matrix did not reach the far corner");
    }
    state.counters["path"] = static_cast<double>(cells);
    state.counters["weight"] = static_cast<double>(island.Matrix->TileAt(FAR_CORNER)->Weight);
}

void EnergyMatrixOverBareGround(benchmark::State& state) { Recompute(state, false); }
BENCHMARK(EnergyMatrixOverBareGround)->Unit(benchmark::kMillisecond);

void EnergyMatrixThroughBushesAndWalls(benchmark::State& state) { Recompute(state, true); }
BENCHMARK(EnergyMatrixThroughBushesAndWalls)->Unit(benchmark::kMillisecond);

} // namespace
