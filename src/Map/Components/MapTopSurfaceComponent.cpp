/*
 * Fades in the overlay and night layers whose number matches the tile under the middle of the
 * view, and fades out the rest. Create hides the tile map, collects overlays and lights, then
 * subscribes to the view port; a view change reaches OnChange, which looks up the number and calls
 * ChangeTo only when it differs from _currentRegionId. ReplaceTop takes the same road after
 * changing which number a region stands for. ChangeTo kills the fades in _tweens before it starts
 * new ones, so two sets never pull at the same alpha.
 */
#include "Map/Components/MapTopSurfaceComponent.h"

#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapLightComponent.h"
#include "Map/Components/MapObjectLightComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/LightRegionData.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Tilemap.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// A region tile's number; 0 without a tile or when its name is not a decimal number.
int TopRegionNumber(const engine::Tilemap& tilemap, IsoCell cell)
{
    const auto& tile = tilemap.GetTile({cell.x, cell.y, 0});
    if (tile == nullptr) {
        return 0;
    }
    const std::string& name = tile->Name();
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be used up: "12" gives 12, while "12a" stops early at the letter and
    // gives 0, as does a number too big for int.
    return error == std::errc{} && end == name.data() + name.size() ? number : 0;
}

engine::Tilemap* TopTilemap(const MapBase& map)
{
    engine::GameObject* top = map.GetGameObject().Find(MapTopSurfaceComponent::TOP_PATH);
    return top != nullptr ? top->GetComponent<engine::Tilemap>() : nullptr;
}

} // namespace

MapTopSurfaceComponent::MapTopSurfaceComponent() = default;

MapTopSurfaceComponent::~MapTopSurfaceComponent() = default;

void MapTopSurfaceComponent::TryAddComponent(MapBase& map)
{
    if (TopTilemap(map) != nullptr) {
        map.AddMapComponent<MapTopSurfaceComponent>();
    }
}

void MapTopSurfaceComponent::Create()
{
    // Without the tile map there are no overlays and GetRegionName gives 0, but the lights and the
    // subscription are still set up.
    if (engine::Tilemap* tilemap = TopTilemap(*Map)) {
        _tilemap = tilemap;
        tilemap->GetGameObject().SetActive(false);
        FillTopSurfaces();
    }
    InitLightObjects();
    FillTopLights();
    if (IsoViewPort* viewPort = Map->ViewPort.Get()) {
        _viewSubscription = viewPort->ChangeViewPortEvent.Subscribe([this] { OnChange(); });
    }
    // _currentRegionId starts at -1, so a first number of 0 or more counts as a change; the zero
    // time shows it without a fade.
    OnChange(0.0f);
}

void MapTopSurfaceComponent::Destroy()
{
    KillTweens();
    // The subscription calls back with this, so it is disposed before the layers and the base
    // class are torn down.
    _viewSubscription.Dispose();
    DestroyTopLights();
    MapAbstractComponent::Destroy();
}

void MapTopSurfaceComponent::FillTopSurfaces()
{
    // 0 is on the list from the start, since a cell without a tile gives 0. Tiles named 2, 2 and 5
    // make the list 0, 2, 5; the upper bounds of the loops are exclusive.
    std::vector<int> numbers{0};
    if (const engine::Tilemap* tilemap = _tilemap.Get()) {
        const auto low = tilemap->CellBoundsMin();
        const auto high = tilemap->CellBoundsMax();
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                const int number = TopRegionNumber(*tilemap, {x, y});
                if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
                    numbers.push_back(number);
                }
            }
        }
    }
    engine::GameObject& root = Map->GetGameObject();
    for (const int number : numbers) {
        const std::string name = LANDSCAPE_PREFIX + std::to_string(number);
        for (engine::GameObject* child : root.Children()) {
            if (child->Name() == name) {
                _topSurfaces[number] = &AnimationControllerFactory::CreateAnimationController(*child);
                break;
            }
        }
    }
}

void MapTopSurfaceComponent::InitLightObjects()
{
    for (MapObjectPersComponent* character : Map->GetComponentsInChildren<MapObjectPersComponent>()) {
        character->MapObject->AddMapComponent<MapObjectLightComponent>().Init();
    }
}

void MapTopSurfaceComponent::FillTopLights()
{
    DestroyTopLights();
    for (LightRegionData* region : Map->GetGameObject().GetComponentsInChildren<LightRegionData>(true)) {
        auto light = MapAbstractComponent::CreateComponent<MapLightComponent>(*Map);
        light->Init(*region);
        _topLights.push_back(std::move(light));
    }
    // A refill after the first switch shows the new layers of the current region at once.
    if (_currentRegionId >= 0) {
        ChangeTo(_currentRegionId, 0.0f);
    }
}

// Fades still running hold the layers: they stop first.
void MapTopSurfaceComponent::DestroyTopLights()
{
    KillTweens();
    for (const auto& light : _topLights) {
        if (!light->IsDisposed) {
            light->Destroy();
        }
    }
    _topLights.clear();
}

void MapTopSurfaceComponent::OnChange(float time)
{
    if (const IsoViewPort* viewPort = Map->ViewPort.Get()) {
        const IsoCell centre = viewPort->CenterPoint();
        _lastTile = {centre.x, centre.y};
    }
    const int number = GetRegionName(_lastTile);
    // Two regions that show the same number are one here: after ReplaceTop(5, 2), moving between
    // tiles named 2 and 5 starts no fade.
    if (number != _currentRegionId) {
        _currentRegionId = number;
        ChangeTo(number, time);
    }
}

void MapTopSurfaceComponent::ReplaceTop(int clipId, int regionId)
{
    // The swap is kept for later visits too; a fade starts now only if the number of the last seen
    // cell changes by it.
    _currentClipOnRegion[regionId] = clipId;
    const int number = GetRegionName(_lastTile);
    if (number != _currentRegionId) {
        _currentRegionId = number;
        ChangeTo(number, DEF_FADE_TIME);
    }
}

// Gives the number shown for the tile, not the tile's own: with region 2 replaced by 5, a tile
// named 2 gives 5. The swap is looked up once, so a swap of 5 itself is not followed.
int MapTopSurfaceComponent::GetRegionName(IsoCell tile) const
{
    const engine::Tilemap* tilemap = _tilemap.Get();
    return tilemap != nullptr ? GetClipIdOnRegion(TopRegionNumber(*tilemap, tile)) : 0;
}

int MapTopSurfaceComponent::GetClipIdOnRegion(int regionId) const
{
    const auto found = _currentClipOnRegion.find(regionId);
    return found != _currentClipOnRegion.end() ? found->second : regionId;
}

AbstractAnimationController* MapTopSurfaceComponent::TopSurface(int number) const
{
    const auto found = _topSurfaces.find(number);
    return found != _topSurfaces.end() ? found->second.Get() : nullptr;
}

engine::Tween MapTopSurfaceComponent::FadeTo(std::function<float()> alpha, std::function<void(float)> setAlpha,
    float end, float time, std::function<void()> onComplete)
{
    return engine::Tween::To(std::move(alpha), std::move(setAlpha), end, time)
        .SetLink(Map->GetGameObject().LifeToken())
        .OnComplete(std::move(onComplete));
}

void MapTopSurfaceComponent::ChangeTo(int regionId, float time)
{
    KillTweens();
    for (const auto& [number, handle] : _topSurfaces) {
        AbstractAnimationController* controller = handle.Get();
        if (controller == nullptr) {
            continue;
        }
        const bool on = number == regionId;
        // The chosen overlay is switched on while its alpha may still be 0, so that its fade can
        // be seen. A leaving one stays on until its fade ends, and the completion callback then
        // switches it off.
        controller->GetGameObject().SetActive(on || controller->Alpha() > 0.0f);
        engine::Handle<AbstractAnimationController> target = handle;
        _tweens.push_back(FadeTo([target] { return target ? target->Alpha() : 0.0f; },
            [target](float value) {
                if (target) {
                    target->SetAlpha(value);
                }
            },
            on ? 1.0f : 0.0f, time,
            [target] {
                if (target) {
                    target->GetGameObject().SetActive(target->Alpha() > 0.0f);
                }
            }));
    }
    for (const auto& light : _topLights) {
        AbstractAnimationController* controller = light->AnimationController.Get();
        if (controller == nullptr || !light->RegionData) {
            continue;
        }
        const bool on = regionId == light->RegionData->region;
        light->SetIsEnabled(on || controller->Alpha() > 0.0f);
        // The raw pointer stays valid for the fade: _topLights owns the layer, and
        // DestroyTopLights kills the tweens before it lets a layer go.
        MapLightComponent* layer = light.get();
        engine::Handle<AbstractAnimationController> target = controller;
        _tweens.push_back(FadeTo([target] { return target ? target->Alpha() : 0.0f; },
            [target](float value) {
                if (target) {
                    target->SetAlpha(value);
                }
            },
            on ? 1.0f : 0.0f, time,
            [layer, target] { layer->SetIsEnabled(target && target->Alpha() > 0.0f); }));
    }
}

void MapTopSurfaceComponent::KillTweens()
{
    for (engine::Tween& tween : _tweens) {
        tween.Kill();
    }
    _tweens.clear();
}
