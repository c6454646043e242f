// One frame of a farm of 2,000 map objects shown as their placeholder blocks
// on a 100 x 100 ground: the update work (camera and touch controller with a
// held pointer picking among the blocks, every object's depth), then with the
// list of what is drawn, then with the drawing into the headless canvas.
// Each case runs several times and reports its median and its slowest run, so
// that one lucky run cannot pass for the frame's cost.

#include "HeldPointer.h"

#include "Core/BasePrefabs.h"
#include "Game.h"
#include "Map/DefMap.h"
#include "Map/MapObject.h"
#include "Map/MapObjectFactory.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Application.h"
#include "engine/core/Disposable.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tilemap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int SIDE = 100;
constexpr int OBJECTS = 2000;
constexpr int RUNS = 5;

class MapFarm {
public:
    MapFarm()
    {
        engine::SceneManager::Reset();
        engine::Screen::SetSize(1280, 720);
        _updates = Application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); });
        // The main-thread queue settles the objects' art lookups.
        Game::Create();
        auto& prefabs = engine::GameObject::Create("BasePrefabs").AddComponent<BasePrefabs>();
        prefabs.TileGround = std::make_shared<const TileBase>("ground");
        Game::BasePrefabs = &prefabs;
        auto& node = engine::GameObject::Create("Map");
        engine::GameObject::Create("ObjectsContainer", &node);
        auto& tilemap = engine::GameObject::Create("Matrix", &engine::GameObject::Create("Grid", &node)).AddComponent<engine::Tilemap>();
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                tilemap.SetTile({x, y, 0}, prefabs.TileGround);
            }
        }
        node.SetActive(false);
        Map = &node.AddComponent<DefMap>();
        Map->SetUserMap(_model, MapKind::DefMap);
        node.SetActive(true);
        Map->CreateRenderer();
        Map->CreateFactory();
        _entity = Entity::EntityBuilder().SetSize({2, 2}).SetModelId("Mill").Build();
        for (int i = 0; i < OBJECTS; ++i) {
            auto model = std::make_shared<UserMapObject>(i + 1, _entity, &_model);
            model->SetPosition({(i * 5) % SIDE + 1, (i * 5) / SIDE * 2 + 1});
            model->IsRotated = i % 3 == 0;
            Map->AddChild(*Map->Factory->Create(model));
            _objects.push_back(std::move(model));
        }
        auto& eye = engine::GameObject::Create("Camera");
        eye.SetTag(engine::Camera::MainCameraTag);
        eye.AddComponent<engine::Camera>().SetOrthographicSize(7);
        eye.GetTransform().SetPosition(Map->TileMatrix->GetCellCenterWorld({SIDE / 2, SIDE / 5}));
        Map->TouchController->SetInput(_pointer);
        // The objects' art is looked for and found missing over a few frames: then their blocks show.
        for (int frame = 0; frame < 3; ++frame) {
            Application.Step(1.0f / 60.0f);
        }
    }
    ~MapFarm()
    {
        _updates.Dispose();
        Game::BasePrefabs = {};
        engine::SceneManager::Reset();
        engine::Screen::SetSize(0, 0);
    }
    MapFarm(const MapFarm&) = delete;
    MapFarm& operator=(const MapFarm&) = delete;

    // The frame's update work: components and picking, then every depth.
    void Update()
    {
        Application.Step(1.0f / 60.0f);
        Map->Renderer()->RenderForce();
    }

    engine::Application Application;
    DefMap* Map = nullptr;

private:
    UserMap _model{"bench", std::make_shared<Area>()};
    std::shared_ptr<Entity> _entity;
    std::vector<std::shared_ptr<UserMapObject>> _objects;
    bench::HeldPointer _pointer{{640.0f, 360.0f}};
    engine::Disposable _updates;
};

double Slowest(const std::vector<double>& runs)
{
    return *std::max_element(runs.begin(), runs.end());
}

void Spread(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMicrosecond)->Repetitions(RUNS)->ComputeStatistics("max", Slowest)->ReportAggregatesOnly(true);
}

void MapFrameUpdate(benchmark::State& state)
{
    MapFarm farm;
    for (auto _ : state) {
        farm.Update();
    }
}
BENCHMARK(MapFrameUpdate)->Apply(Spread);

// The update and the list of what is drawn, in order, that the renderer walks.
void MapFrameWithDrawList(benchmark::State& state)
{
    MapFarm farm;
    for (auto _ : state) {
        farm.Update();
        benchmark::DoNotOptimize(engine::SceneManager::CollectRenderables());
    }
    state.counters["listed"] = static_cast<double>(engine::SceneManager::CollectRenderables().size());
}
BENCHMARK(MapFrameWithDrawList)->Apply(Spread);

void MapFrameWithDrawing(benchmark::State& state)
{
    MapFarm farm;
    auto canvas = engine::CreateRenderer(engine::RendererKind::Headless, 1280, 720, "bench");
    if (canvas == nullptr) {
        state.SkipWithError("no headless canvas");
        return;
    }
    engine::SceneRenderer drawing(*canvas);
    for (auto _ : state) {
        farm.Update();
        drawing.DrawFrame();
    }
}
BENCHMARK(MapFrameWithDrawing)->Apply(Spread);

} // namespace
