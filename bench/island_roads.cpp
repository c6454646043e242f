// Road paths on a 300 x 300 story island of ground with a cross of roads
// through its middle: from the player's cell near one corner to a target near
// the opposite one, to the nearest road, along it and off it again; and the
// same walk once the roads are gone, one wave over the ground. A plain
// breadth-first search from the player to the target over flat arrays,
// asking each cell the road search's own ground test, is the yardstick: both
// cases report their time against it as the counter "xBFS".

#include "GroundIsland.h"

#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/MapBase.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMapStory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Tilemap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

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
        Map = &_ground.Load(_island);
        Roads = Map->GetMapComponent<MapRoadsComponent>();
        if (Roads == nullptr) {
            throw std::runtime_error("the island did not load with its roads");
        }
    }
    RoadIsland(const RoadIsland&) = delete;
    RoadIsland& operator=(const RoadIsland&) = delete;

    MapBase* Map = nullptr;
    MapRoadsComponent* Roads = nullptr;

private:
    UserMapStory _island{"bench", std::make_shared<Area>()};
    // Last, so that the scene goes before the model.
    bench::GroundIsland _ground{SIDE};
};

// Breadth-first from the player to the target, the four side neighbours in
// the road search's order, each cell asked whether it is ground without
// static objects.
MapRoadsComponent::Path BreadthFirst(const RoadIsland& island)
{
    const IsoTileMatrixAbstract& grid = *island.Map->TileMatrix;
    const auto index = [](IsoCell cell) { return static_cast<std::size_t>(cell.y) * SIDE + static_cast<std::size_t>(cell.x); };
    constexpr std::array<IsoCell, 4> SIDES{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    std::vector<int> cameFrom(static_cast<std::size_t>(SIDE) * SIDE, -1);
    std::vector<IsoCell> queue;
    queue.reserve(cameFrom.size());
    queue.push_back(PLAYER);
    cameFrom[index(PLAYER)] = static_cast<int>(index(PLAYER));
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const IsoCell current = queue[head];
        if (current == TARGET) {
            MapRoadsComponent::Path path{TARGET};
            for (IsoCell cell = TARGET; !(cell == PLAYER);) {
                const int previous = cameFrom[index(cell)];
                cell = {previous % SIDE, previous / SIDE};
                path.push_back(cell);
            }
            return {path.rbegin(), path.rend()};
        }
        for (const IsoCell side : SIDES) {
            const IsoCell next = current + side;
            if (next.x < 0 || next.x >= SIDE || next.y < 0 || next.y >= SIDE || cameFrom[index(next)] >= 0
                || !grid.IsTileExist(next) || !grid.IsGroundTile(next) || island.Roads->HasStaticObjects(next)) {
                continue;
            }
            cameFrom[index(next)] = static_cast<int>(index(current));
            queue.push_back(next);
        }
    }
    return {};
}

template <typename Search>
double MillisecondsPerRun(Search search)
{
    constexpr int RUNS = 20;
    benchmark::DoNotOptimize(search().data());
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < RUNS; ++run) {
        auto path = search();
        benchmark::DoNotOptimize(path.data());
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / RUNS;
}

void Measure(benchmark::State& state, const RoadIsland& island)
{
    MapRoadsComponent::Path path;
    std::int64_t runs = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        path = island.Roads->GetRoadPath(PLAYER, TARGET, false);
        benchmark::DoNotOptimize(path.data());
        ++runs;
    }
    const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (path.empty() || path.front() != PLAYER || path.back() != TARGET) {
        state.SkipWithError("the path does not run from the player to the target");
    }
    state.counters["cells"] = static_cast<double>(path.size());
    if (BreadthFirst(island).empty()) {
        state.SkipWithError("the plain search found no path");
        return;
    }
    const double breadthFirst = MillisecondsPerRun([&island] { return BreadthFirst(island); });
    state.counters["BFS_ms"] = breadthFirst;
    state.counters["xBFS"] = milliseconds / static_cast<double>(std::max<std::int64_t>(runs, 1)) / breadthFirst;
}

void RoadPathFromThePlayerToATarget(benchmark::State& state)
{
    RoadIsland island;
    Measure(state, island);
}
BENCHMARK(RoadPathFromThePlayerToATarget)->Unit(benchmark::kMillisecond);

void GroundPathWithoutRoads(benchmark::State& state)
{
    RoadIsland island;
    island.Roads->Roads.clear();
    Measure(state, island);
}
BENCHMARK(GroundPathWithoutRoads)->Unit(benchmark::kMillisecond);

} // namespace
