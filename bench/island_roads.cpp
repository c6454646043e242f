// Road paths on a 300 x 300 story island of ground with a cross of roads
// through its middle: from the player's cell near one corner to a target near
// the opposite one, to the nearest road, along it and off it again; and the
// same walk once the roads are gone, one wave over the ground.

#include "GroundIsland.h"

#include "Map/Components/MapRoadsComponent.h"
#include "Map/MapBase.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMapStory.h"

#include "engine/scene/GameObject.h"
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
        auto& roads = engine::GameObject::Create("Roads", &_ground.Grid()).AddComponent<engine::Tilemap>();
        const auto road = std::make_shared<const TileBase>("road");
        for (int i = 0; i < SIDE; ++i) {
            roads.SetTile({ROAD_AT, i, 0}, road);
            roads.SetTile({i, ROAD_AT, 0}, road);
        }
        Roads = _ground.Load(_island).GetMapComponent<MapRoadsComponent>();
        if (Roads == nullptr) {
            throw std::runtime_error("the island did not load with its roads");
        }
    }
    RoadIsland(const RoadIsland&) = delete;
    RoadIsland& operator=(const RoadIsland&) = delete;

    MapRoadsComponent* Roads = nullptr;

private:
    UserMapStory _island{"bench", std::make_shared<Area>()};
    // Last, so that the scene goes before the model.
    bench::GroundIsland _ground{SIDE};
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
