// One map frame with 2,000 iso objects: every object's depth from the quad
// renderer, then the touch controller picking what lies under a held pointer
// among overlapping colliders.

#include "HeldPointer.h"
#include "IsoBenchWorld.h"

#include "IsoEngine/IsoBaseTouchController.h"

#include "engine/core/Disposable.h"
#include "engine/core/Screen.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/Camera.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int SIDE = 100;
constexpr int OBJECTS = 2000;

// 2,000 one-cell objects with overlapping colliders, a camera over them and a
// touch controller reading the held pointer.
class PickingFarm {
public:
    PickingFarm()
    {
        engine::Screen::SetSize(800, 600);
        _updates = Farm.Application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); });
        for (int i = 0; i < OBJECTS; ++i) {
            auto& isoObject = Farm.Place({1, 1}, {(i * 5) % SIDE, (i * 5) / SIDE});
            isoObject.GetGameObject().AddComponent<engine::BoxCollider2D>().SetSize({2.0f, 2.0f});
        }
        auto& eye = engine::GameObject::Create("Camera");
        eye.SetTag(engine::Camera::MainCameraTag);
        eye.AddComponent<engine::Camera>();
        eye.GetTransform().SetPosition(Farm.World->TileMatrix->GetCellCenterWorld({SIDE / 2, SIDE / 10}));
        Farm.World->SetTouchController<IsoBaseTouchController>().SetInput(_pointer);
    }
    ~PickingFarm()
    {
        _updates.Dispose();
        engine::Screen::SetSize(0, 0);
    }
    PickingFarm(const PickingFarm&) = delete;
    PickingFarm& operator=(const PickingFarm&) = delete;

    void DepthSort() { Farm.World->Renderer()->RenderForce(); }
    // One frame: the controller's picking and every component's update.
    void Pick() { Farm.Application.Step(1.0f / 60.0f); }

    bench::IsoBenchWorld Farm{SIDE};

private:
    // Held down at the screen's centre.
    bench::HeldPointer _pointer{{400.0f, 300.0f}};
    engine::Disposable _updates;
};

void DepthSortAndPickingPerFrame(benchmark::State& state)
{
    PickingFarm farm;
    for (auto _ : state) {
        farm.DepthSort();
        farm.Pick();
    }
}
BENCHMARK(DepthSortAndPickingPerFrame)->Unit(benchmark::kMicrosecond);

void DepthSortOnly(benchmark::State& state)
{
    PickingFarm farm;
    for (auto _ : state) {
        farm.DepthSort();
    }
}
BENCHMARK(DepthSortOnly)->Unit(benchmark::kMicrosecond);

void PickingFrameOnly(benchmark::State& state)
{
    PickingFarm farm;
    for (auto _ : state) {
        farm.Pick();
    }
}
BENCHMARK(PickingFrameOnly)->Unit(benchmark::kMicrosecond);

} // namespace
