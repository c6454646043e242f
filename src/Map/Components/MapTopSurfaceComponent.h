#pragma once
// The art on top of a map by region: a hidden tile map ("Grid"/"Top") whose
// tile names number the regions, one overlay "Landscape_<n>" per number and
// one night layer per light region. The overlay and the night layer of the
// number shown for the region under the middle of the view fade in; the others
// fade out. A story action can make a region show another number's overlay.
// It owns the night layers and the lights it gives the characters: they go
// with it, so nothing of one map stays over the next.

#include "IsoEngine/IsoCell.h"
#include "Map/Components/MapAbstractComponent.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class AbstractAnimationController;
class MapLightComponent;

namespace engine {
class Tilemap;
}

class MapTopSurfaceComponent : public MapAbstractComponent {
public:
    static constexpr const char* TOP_PATH = "Grid/Top";
    static constexpr const char* LANDSCAPE_PREFIX = "Landscape_";
    static constexpr float DEF_FADE_TIME = 0.5f;

    MapTopSurfaceComponent();
    ~MapTopSurfaceComponent() override;

    // Attaches the component when the map's scene has a tile map at "Grid"/"Top".
    static void TryAddComponent(MapBase& map);

    void Create() override;
    void Destroy() override;

    void OnChange(float time);
    void OnChange() { OnChange(DEF_FADE_TIME); }
    // The region shows the overlay of clipId from now on.
    void ReplaceTop(int clipId, int regionId);
    int GetRegionName(IsoCell tile) const;
    int GetClipIdOnRegion(int regionId) const;
    void ChangeTo(int regionId, float time);

    void FillTopSurfaces();
    void InitLightObjects();
    // Destroys the night layers it made before, then makes one per light region of the scene.
    void FillTopLights();
    void KillTweens();

    int CurrentRegionId() const { return _currentRegionId; }
    const std::vector<std::unique_ptr<MapLightComponent>>& TopLights() const { return _topLights; }
    AbstractAnimationController* TopSurface(int number) const;

private:
    void DestroyTopLights();
    engine::Tween FadeTo(std::function<float()> alpha, std::function<void(float)> setAlpha, float end, float time,
        std::function<void()> onComplete);

    engine::Handle<engine::Tilemap> _tilemap;
    std::map<int, engine::Handle<AbstractAnimationController>> _topSurfaces;
    std::vector<std::unique_ptr<MapLightComponent>> _topLights;
    std::unordered_map<int, int> _currentClipOnRegion;
    IsoCell _lastTile;
    int _currentRegionId = -1;
    std::vector<engine::Tween> _tweens;
    engine::Disposable _viewSubscription;
};
