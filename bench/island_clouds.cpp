// The clouds of a 300 x 300 story island of ground: filling them from the
// middle (cloud points over every cell, a cloud on every ninth, the objects put
// under them), and one opening wave from a removed obstacle of a wall of 300
// across the island, which opens the far half and fades its clouds.

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/StaticComponents/UserMapStoryEntitiesStatic.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapStoryObject.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tilemap.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int SIDE = 300;
constexpr int WALL_X = SIDE / 2;
constexpr IsoCell START{SIDE * 3 / 4, SIDE / 2};

class CloudedIsland {
public:
    CloudedIsland()
    {
        engine::SceneManager::Reset();
        _updates = Application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); });
        auto& prefabs = engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
        prefabs.TileGround = std::make_shared<const TileBase>("ground");
        prefabs.clouds = {std::make_shared<const TileBase>("cloud", BasePrefabs::CloudLook)};
        Game::BasePrefabs = &prefabs;
        auto& node = engine::GameObject::Create("Map");
        engine::GameObject::Create("ObjectsContainer", &node);
        auto& grid = engine::GameObject::Create("Grid", &node);
        auto& tilemap = engine::GameObject::Create("Matrix", &grid).AddComponent<engine::Tilemap>();
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                tilemap.SetTile({x, y, 0}, prefabs.TileGround);
            }
        }
        _cloudTiles = &engine::GameObject::Create("Clouds", &grid).AddComponent<engine::Tilemap>();
        _wallEntity->Id = 900;
        _wallEntity->ModelId = "rock";
        _wallEntity->SetSizeX(1);
        _wallEntity->SetSizeY(1);
        (*_island.AddMapComponent<UserMapStoryEntitiesStatic>().Entities.All)[900] = _wallEntity;
        Game::MapLoader = std::make_shared<MapLoader>();
        engine::Promise<void> made = Game::MapLoader->CreateMap(MapKind::MapIsland, _island, {});
        Frames(made);
        Map = Game::Map();
        if (!made.IsResolved() || Map == nullptr) {
            throw std::runtime_error("the island did not load");
        }
        PlaceWall();
    }
    ~CloudedIsland()
    {
        _updates.Dispose();
        engine::SceneManager::Reset();
        Game::MapLoader.reset();
        Game::BasePrefabs = {};
    }
    CloudedIsland(const CloudedIsland&) = delete;
    CloudedIsland& operator=(const CloudedIsland&) = delete;

    // A new clouds component, filled from the start.
    MapCloudsComponent& Fill()
    {
        Map->DestroyComponent<MapCloudsComponent>();
        auto& clouds = Map->AddMapComponent<MapCloudsComponent>();
        clouds.Init(*_cloudTiles);
        Frames(clouds.FillContainer({START}, [](float) {}));
        return clouds;
    }

    void Frames(const engine::Promise<void>& promise)
    {
        for (int frame = 0; frame < 100 && promise.IsPending(); ++frame) {
            Application.Step(1.0f / 60.0f);
        }
    }

    MapObject& Gap() const { return *_wall[SIDE / 2]; }
    void ShowGap(bool removed) const { Gap().UserMapObject->IsRemoved = removed; }

    engine::Application Application;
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
    engine::Disposable _updates;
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
