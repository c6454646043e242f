// One recomputation of a light region's night layer on a 1920 x 1080 screen
// (a picture of 182 x 102 pixels at the default scale) with 30 lamps in view
// at the default radius and zoom 3: the copy of the base colours, 30 circle
// scans and the upload into the picture.

#include "GroundIsland.h"

#include "Map/Components/MapLightComponent.h"
#include "Map/LightRegionData.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMapStory.h"

#include "engine/core/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PixelImage.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int SCREEN_WIDTH = 1920;
constexpr int SCREEN_HEIGHT = 1080;
constexpr int LAMPS = 30;

void BM_NightLayerRecompute(benchmark::State& state)
{
    engine::Screen::SetSize(SCREEN_WIDTH, SCREEN_HEIGHT);
    bench::GroundIsland ground(40);
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag(engine::Camera::MainCameraTag);
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    UserMapStory island{"bench", std::make_shared<Area>()};
    MapBase& map = ground.Load(island);
    camera.SetOrthographicSize(3);
    engine::GameObject& regionObject = engine::GameObject::Create("Night");
    auto& region = regionObject.AddComponent<LightRegionData>();
    // Lamps on a 6 x 5 lattice over the whole view.
    for (int lamp = 0; lamp < LAMPS; ++lamp) {
        const float x = (static_cast<float>(lamp % 6) + 0.5f) / 6.0f * SCREEN_WIDTH;
        const float y = (static_cast<float>(lamp / 6) + 0.5f) / 5.0f * SCREEN_HEIGHT;
        const engine::Vector3 world = camera.ScreenToWorldPoint({x, y, 0});
        engine::GameObject::Create("Lamp", &regionObject).GetTransform().SetPosition({world.x, world.y, 0});
    }
    auto layer = MapAbstractComponent::CreateComponent<MapLightComponent>(map);
    layer->Init(region);
    layer->SetIsEnabled(true);
    layer->UpdateTexture();
    if (layer->Texture() == nullptr || layer->Texture()->GetPixel(15, 10).a != 0) {
        throw std::runtime_error("the night layer has no hole under the first lamp");
    }
    for (auto _ : state) {
        layer->InvalidateTexture();
        layer->UpdateTexture();
        benchmark::DoNotOptimize(layer->Texture()->Version());
    }
    layer->Destroy();
    engine::Screen::SetSize(0, 0);
}

BENCHMARK(BM_NightLayerRecompute)->Unit(benchmark::kMicrosecond);

} // namespace
