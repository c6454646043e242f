#pragma once
// The light a character carries through the night layer: it shines from the
// middle of the object while the object is shown with content and, under the
// clouds, only while the clouds leave it available.

#include "Map/Components/IMapLightObject.h"
#include "Map/Components/MapObjectAbstractComponent.h"

#include "engine/core/Event.h"

class MapObjectUnderCloudComponent;

class MapObjectLightComponent : public MapObjectAbstractComponent, public IMapLightObject {
public:
    static constexpr float LIGHT_DEF_INTENSITY = 150.0f;

    // Follows the object's moves and showing, and its availability under clouds.
    void Init();
    void OnChangePoint() { _onLightChange.Invoke(); }
    void Destroy() override;
    MapObjectUnderCloudComponent* UnderCloud() const { return underCloud; }

    float LightIntensity() const override { return _lightIntensity; }
    void SetLightIntensity(float intensity) { _lightIntensity = intensity; }
    engine::Vector3 LightPosition() const override;
    bool IsActive() const override;
    engine::Disposable OnLightChangeEvent(std::function<void()> handler) override
    {
        return _onLightChange.Subscribe(std::move(handler));
    }

private:
    void DisposeSubscriptions();

    float _lightIntensity = LIGHT_DEF_INTENSITY;
    engine::Event<> _onLightChange;
    MapObjectUnderCloudComponent* underCloud = nullptr;
    engine::Disposable underCloudSub;
    engine::Disposable _positionSub;
    engine::Disposable _shownSub;
};
