#pragma once
// The night layer of one light region: a tinted, half-transparent picture over
// the whole camera view, with round holes of light cut around the characters
// and the region's lamps. The picture is about a tenth of the screen's size,
// written on the CPU and recomputed on a frame only when something changed
// (the view, a light, the screen's size). The top surface makes one per region
// and switches it with the region under the camera.

#include "Map/Components/MapAbstractComponent.h"

#include "engine/core/Color32.h"
#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

class AbstractAnimationController;
class IMapLightObject;
class LightRegionData;
class MapObject;
class MapLightGameObjectPoint;
class MapObjectLightComponent;

namespace engine {
class Camera;
class GameObject;
class PixelImage;
class SpriteRenderer;
} // namespace engine

class MapLightComponent : public MapAbstractComponent {
public:
    static constexpr const char* IMAGE_NAME = "MapLightComponent";
    static constexpr int SORTING_ORDER = 149;

    MapLightComponent();
    ~MapLightComponent() override;

    void Create() override;
    MapLightComponent& Init(LightRegionData& regionData);
    void Destroy() override;

    bool IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool value);
    void InvalidateTexture() { _textureIsVaild = false; }
    float TextureScale() const;
    engine::Color32 Color() const;
    engine::SpriteRenderer* SpriteRenderer() const;
    // The layer's picture; none while the layer is off or before its first frame on.
    const std::shared_ptr<engine::PixelImage>& Texture() const { return _texture; }

    void RefreshLightObjects();
    void InitLightPoints();
    void CreateSprite();
    void CreateTexture();
    void RefreshSpriteSize();
    void UpdateTexture();
    void DrawCircleOnLightObject(const IMapLightObject& light);
    void DrawCircle(int x, int y, int radius);
    // Drops the picture; the next frame makes one of the screen's size.
    void OnScreenSizeChange();
    // The per-frame step.
    void Update();

    engine::Handle<engine::GameObject> ImageGameObject;
    engine::Handle<LightRegionData> RegionData;
    engine::Handle<AbstractAnimationController> AnimationController;

private:
    void DisposeLightObjectSubscriptions();

    std::shared_ptr<engine::PixelImage> _texture;
    bool _textureIsVaild = false;
    int _lastScreenWidth = 0;
    int _lastScreenHeight = 0;
    engine::Handle<engine::Camera> _camera;
    engine::Disposable _updateSubscription;
    engine::Disposable _viewSubscription;
    int _textureWidth = 0;
    int _textureHeight = 0;
    std::vector<engine::Color32> _textureColors;
    std::vector<engine::Color32> _baseTextureColors;
    std::vector<std::unique_ptr<MapLightGameObjectPoint>> _mapLightPoints;
    // A character's light with its object, so a light whose object went is skipped.
    struct LightObject {
        engine::Handle<::MapObject> Owner;
        MapObjectLightComponent* Light = nullptr;
    };
    // The light while its object and the light itself still live.
    static const MapObjectLightComponent* Alive(const LightObject& entry);

    std::vector<LightObject> _lightObjects;
    engine::CompositeDisposable _lightObjectSubscriptions;
    bool _isEnabled = true;
    std::unique_ptr<engine::CompositeDisposable> _lightDisposables;
};
