#pragma once
// The story island at night: a "Top" tile map numbering region 1 over the
// whole island, region 2 over its cells with x up to 5 and region 3 over a
// far corner, overlays
// "Landscape_0" to "Landscape_3", and one light region (number 1, a texture a
// tenth of the screen) with two lamps, "LampA" and "LampB". Without clouds
// unless told; the layer's pixels are read back from its picture.

#include "game/Map/IslandSceneFixture.h"

#include "Map/Components/MapLightComponent.h"
#include "Map/Components/MapTopSurfaceComponent.h"
#include "Map/LightRegionData.h"
#include "Map/MapBase.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PixelImage.h"

#include <string>

namespace test {

class NightIslandFixture : public IslandSceneFixture {
protected:
    static constexpr int REGION_ALPHA = 120;

    NightIslandFixture()
    {
        LightRegionData::RegisterSceneReader();
        WithoutClouds = true;
        IslandGridLayers = R"(, {"name": "Top", "tilemap": {"cellSize": [1, 0.5], "fill": [
            {"tile": "1", "min": [0, 0], "max": [19, 19]}, {"tile": "2", "min": [0, 0], "max": [5, 19]},
            {"tile": "3", "min": [18, 0], "max": [19, 1]}]}})";
        IslandMapNodes = R"(, {"name": "Landscape_0"}, {"name": "Landscape_1"}, {"name": "Landscape_2"},
            {"name": "Landscape_3"},
            {"name": "Night", "lightRegion": {"region": 1, "textureScale": 0.1, "radius": 40, "color": [0, 0, 130, 120]},
             "children": [{"name": "LampA"}, {"name": "LampB"}]})";
    }

    bool LoadNight() { return Load(Island(), MapKind::MapIsland); }

    static MapTopSurfaceComponent& Top() { return *Game::Map()->GetMapComponent<MapTopSurfaceComponent>(); }
    static MapLightComponent& Layer() { return *Top().TopLights().at(0); }
    static engine::GameObject& Node(const std::string& path) { return *Game::Map()->GetGameObject().Find(path); }
    static engine::GameObject& Lamp(const char* name) { return Node(std::string("Night/") + name); }
    static engine::Camera& Camera() { return *engine::Camera::Main(); }

    // Puts the lamp over that pixel of the layer's picture.
    static void PutLamp(const char* name, int x, int y)
    {
        const engine::Vector3 world = Camera().ScreenToWorldPoint({x * 10.0f, y * 10.0f, 0});
        Lamp(name).GetTransform().SetPosition({world.x, world.y, 0});
    }
    // The lamps' radius in layer pixels at the current zoom.
    static void SetLampRadius(int pixels)
    {
        Node("Night").GetComponent<LightRegionData>()->radius = (static_cast<float>(pixels) + 0.5f) * Camera().OrthographicSize();
    }
    // Redraws the layer on the next frame and runs it.
    void Redraw()
    {
        Layer().InvalidateTexture();
        Frame();
    }
    static int AlphaAt(int x, int y) { return Layer().Texture()->GetPixel(x, y).a; }
};

} // namespace test
