// Road paths on a 300 x 300 story island of ground with a cross of roads
// through its middle: from the player's cell near one corner to a target near
// the opposite one, to the nearest road, along it and off it again; and the
// same walk once the roads are gone, one wave over the ground.

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMapStory.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tilemap.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int SIDE = 300;
constexpr int ROAD_AT = SIDE / 2;
constexpr IsoCell PLAYER{20, 30};
constexpr IsoCell TARGET{SIDE - 25, SIDE - 15};

class RoadIsland {
public:
    RoadIsland()
    {
        engine::SceneManager::Reset();
        _updates = Application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); });
        auto& prefabs = engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
        prefabs.TileGround = std::make_shared<const TileBase>("ground");
        Game::BasePrefabs = &prefabs;
        auto& node = engine::GameObject::Create("Map");
        engine::GameObject::Create("ObjectsContainer", &node);
        auto& grid = engine::GameObject::Create("Grid", &node);
        auto& tilemap = engine::GameObject::Create("Matrix", &grid).AddComponent<engine::Tilemap>();
        auto& roads = engine::GameObject::Create("Roads", &grid).AddComponent<engine::Tilemap>();
        const auto road = std::make_shared<const TileBase>("road");
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                tilemap.SetTile({x, y, 0}, prefabs.TileGround);
                if (x == ROAD_AT || y == ROAD_AT) {
                    roads.SetTile({x, y, 0}, road);
                }
            }
        }
        Game::MapLoader = std::make_shared<MapLoader>();
        engine::Promise<void> made = Game::MapLoader->CreateMap(MapKind::MapIsland, _island, {});
        for (int frame = 0; frame < 100 && made.IsPending(); ++frame) {
            Application.Step(1.0f / 60.0f);
        }
        MapBase* map = Game::Map();
        Roads = map != nullptr ? map->GetMapComponent<MapRoadsComponent>() : nullptr;
        if (!made.IsResolved() || Roads == nullptr) {
            throw std::runtime_error("the island did not load with its roads");
        }
    }
    ~RoadIsland()
    {
        _updates.Dispose();
        engine::SceneManager::Reset();
        Game::MapLoader.reset();
        Game::BasePrefabs = {};
    }
    RoadIsland(const RoadIsland&) = delete;
    RoadIsland& operator=(const RoadIsland&) = delete;

    engine::Application Application;
    MapRoadsComponent* Roads = nullptr;

private:
    UserMapStory _island{"bench", std::make_shared<Area>()};
    engine::Disposable _updates;
};

void CheckEnds(benchmark::State& state, const MapRoadsComponent::Path& path)
{
    if (path.empty() || path.front() != PLAYER || path.back() != TARGET) {
        state.SkipWithError("the path does not run from the player to the target");
    }
    state.counters["cells"] = static_cast<double>(path.size());
}

void RoadPathFromThePlayerToATarget(benchmark::State& state)
{
    RoadIsland island;
    MapRoadsComponent::Path path;
    for (auto _ : state) {
        path = island.Roads->GetRoadPath(PLAYER, TARGET, false);
        benchmark::DoNotOptimize(path.data());
    }
    CheckEnds(state, path);
}
BENCHMARK(RoadPathFromThePlayerToATarget)->Unit(benchmark::kMillisecond);

void GroundPathWithoutRoads(benchmark::State& state)
{
    RoadIsland island;
    island.Roads->Roads.clear();
    MapRoadsComponent::Path path;
    for (auto _ : state) {
        path = island.Roads->GetRoadPath(PLAYER, TARGET, false);
        benchmark::DoNotOptimize(path.data());
    }
    CheckEnds(state, path);
}
BENCHMARK(GroundPathWithoutRoads)->Unit(benchmark::kMillisecond);

} // namespace
