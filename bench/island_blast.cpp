// The flood of a dynamite of force 100 on a 300 x 300 story island of ground,
// from its middle: through jungle on every cell around it (the force is spent
// after 100 bushes), through jungle on every tenth cell of both axes over the
// whole island (about 10,000 cells are offered before 100 bushes are found),
// and over bare ground, where the flood covers the island.

#include "GroundIsland.h"

#include "Map/Components/StoryObjectDynamiteComponent.h"
#include "Map/Components/StoryObjectJungleComponent.h"
#include "Map/MapObjects/MapObjectDynamite.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapStoryObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int SIDE = 300;
constexpr int FORCE = 100;
constexpr IsoCell MIDDLE{SIDE / 2, SIDE / 2};

class JungleIsland {
public:
    // A bush of one click on every cell within `reach` of the middle whose
    // coordinates are both multiples of `spacing`; none for 0.
    JungleIsland(int spacing, int reach)
    {
        _bushEntity->Id = 900;
        _bushEntity->ModelId = "bush";
        _bushEntity->Type = "obstacle";
        _bushEntity->SetSizeX(1);
        _bushEntity->SetSizeY(1);
        _bushEntity->EnergyCount = 1;
        (*_island.AddMapComponent<UserMapStoryEntitiesStatic>().Entities.All)[900] = _bushEntity;
        _map = &_ground.Load(_island);
        if (spacing > 0) {
            PlaceJungle(spacing, reach);
        }
        auto& dynamite = _map->CreateIsoObject<MapObjectDynamite>({1, 1});
        _map->AddChild(dynamite);
        dynamite.SetPosition(MIDDLE);
        Dynamite = &dynamite.AddMapComponent<StoryObjectDynamiteComponent>();
    }
    JungleIsland(const JungleIsland&) = delete;
    JungleIsland& operator=(const JungleIsland&) = delete;

    StoryObjectDynamiteComponent* Dynamite = nullptr;

private:
    void PlaceJungle(int spacing, int reach)
    {
        int id = 1;
        for (int y = MIDDLE.y - reach; y <= MIDDLE.y + reach; y += spacing) {
            for (int x = MIDDLE.x - reach; x <= MIDDLE.x + reach; x += spacing) {
                auto model = std::make_shared<UserMapStoryObject>(id++, _bushEntity, &_island);
                model->AddUserMapComponent<UserMapObjectEnergyComponent>();
                auto& object = _map->CreateIsoObject<MapObjectStory>({1, 1});
                _map->AddChild(object);
                object.UpdateByUserMapObject(model, true, false);
                object.SetPosition({x, y});
                object.AddMapComponent<StoryObjectJungleComponent>();
                _models.push_back(std::move(model));
            }
        }
    }

    UserMapStory _island{"bench", std::make_shared<Area>()};
    std::shared_ptr<EntityStory> _bushEntity = std::make_shared<EntityStory>();
    std::vector<std::shared_ptr<UserMapStoryObject>> _models;
    MapBase* _map = nullptr;
    // Last, so that the scene goes before the models.
    bench::GroundIsland _ground{SIDE};
};

void Flood(benchmark::State& state, int spacing, int reach, std::size_t expected)
{
    JungleIsland island(spacing, reach);
    std::size_t reached = 0;
    for (auto _ : state) {
        reached = island.Dynamite->GetBlowedUpObjects(FORCE).size();
        benchmark::DoNotOptimize(reached);
    }
    if (reached != expected) {
        state.SkipWithError("the flood took another number of bushes");
    }
}

void FloodThroughDenseJungle(benchmark::State& state) { Flood(state, 1, 20, FORCE); }
BENCHMARK(FloodThroughDenseJungle)->Unit(benchmark::kMicrosecond);

void FloodThroughSparseJungle(benchmark::State& state) { Flood(state, 10, SIDE / 2 - 1, FORCE); }
BENCHMARK(FloodThroughSparseJungle)->Unit(benchmark::kMillisecond);

void FloodOverBareGround(benchmark::State& state) { Flood(state, 0, 0, 0); }
BENCHMARK(FloodOverBareGround)->Unit(benchmark::kMillisecond);

} // namespace
