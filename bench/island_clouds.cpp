// The clouds of a 300 x 300 story island of ground: filling them from the
// middle (cloud points over every cell, a cloud on every ninth, the objects put
// under them), and one opening wave from a removed obstacle of a wall of 300
// across the island, which opens the far half and fades its clouds.

#include "GroundIsland.h"

#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObject.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapStoryObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Tilemap.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int SIDE = 300;
constexpr int WALL_X = SIDE / 2;
constexpr IsoCell START{SIDE * 3 / 4, SIDE / 2};

class CloudedIsland {
public:
    CloudedIsland()
    {
        _ground.Prefabs->clouds = {std::make_shared<const TileBase>("cloud", BasePrefabs::CloudLook)};
        _cloudTiles = &engine::GameObject::Create("Clouds", &_ground.Grid()).AddComponent<engine::Tilemap>();
        _wallEntity->Id = 900;
        _wallEntity->ModelId = "rock";
        _wallEntity->SetSizeX(1);
        _wallEntity->SetSizeY(1);
        (*_island.AddMapComponent<UserMapStoryEntitiesStatic>().Entities.All)[900] = _wallEntity;
        Map = &_ground.Load(_island);
        PlaceWall();
    }
    CloudedIsland(const CloudedIsland&) = delete;
    CloudedIsland& operator=(const CloudedIsland&) = delete;

    // A new clouds component, filled from the start.
    MapCloudsComponent& Fill()
    {
        Map->DestroyComponent<MapCloudsComponent>();
        auto& clouds = Map->AddMapComponent<MapCloudsComponent>();
        clouds.Init(*_cloudTiles);
        _ground.Frames(clouds.FillContainer({START}, [](float) {}));
        return clouds;
    }


    MapObject& Gap() const { return *_wall[SIDE / 2]; }
    void ShowGap(bool removed) const { Gap().UserMapObject->IsRemoved = removed; }

    MapBase* Map = nullptr;

private:
    void PlaceWall()
    {
        for (int y = 0; y < SIDE; ++y) {
            auto model = std::make_shared<UserMapStoryObject>(y + 1, _wallEntity, &_island);
            auto& object = Map->CreateIsoObject<MapObject>({1, 1});
            Map->AddChild(object);
            object.UpdateByUserMapObject(model, true, false);
            object.SetPosition({WALL_X, y});
            object.AddMapComponent<MapObjectLockKeysComponent>();
            _wall.push_back(&object);
            _models.push_back(std::move(model));
        }
    }

    UserMapStory _island{"bench", std::make_shared<Area>()};
    std::shared_ptr<EntityStory> _wallEntity = std::make_shared<EntityStory>();
    std::vector<MapObject*> _wall;
    std::vector<std::shared_ptr<UserMapStoryObject>> _models;
    engine::Tilemap* _cloudTiles = nullptr;
    // Last, so that the scene goes before the models.
    bench::GroundIsland _ground{SIDE};
};

void FillClouds(benchmark::State& state)
{
    CloudedIsland island;
    for (auto _ : state) {
        benchmark::DoNotOptimize(island.Fill().CloudPoints.size());
    }
}
BENCHMARK(FillClouds)->Unit(benchmark::kMillisecond);

void OpeningWaveFromARemovedObstacle(benchmark::State& state)
{
    CloudedIsland island;
    for (auto _ : state) {
        state.PauseTiming();
        island.ShowGap(false);
        MapCloudsComponent& clouds = island.Fill();
        clouds.OpenCloudsByPoints({START}, 0.0f);
        island.ShowGap(true);
        state.ResumeTiming();
        clouds.OpenCloudsByObject(island.Gap(), 0.5f);
    }
    if (!island.Map->GetMapComponent<MapCloudsComponent>()->IsPointOpened({0, 0})) {
        state.SkipWithError("the far side did not open");
    }
}
BENCHMARK(OpeningWaveFromARemovedObstacle)->Unit(benchmark::kMillisecond);

} // namespace
