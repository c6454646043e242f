#pragma once
// A fixed lamp of a night region: a child node of the region's scene data that
// shines with the region's radius while it is active and the clouds over its
// cell are open (or, on a cell with objects, one of them is available). Clouds
// opening raise its change, so the layer that owns it redraws at once.

#include "Map/Components/IMapLightObject.h"

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"

#include <vector>

class LightRegionData;
class MapCloudsComponent;
class MapObject;

namespace engine {
class GameObject;
}

class MapLightGameObjectPoint : public IMapLightObject {
public:
    MapLightGameObjectPoint(LightRegionData& regionData, engine::GameObject& obj);
    ~MapLightGameObjectPoint() override;
    MapLightGameObjectPoint(const MapLightGameObjectPoint&) = delete;
    MapLightGameObjectPoint& operator=(const MapLightGameObjectPoint&) = delete;

    // Listens to the current map's clouds when the lamp stands on a cell of its grid.
    void AddUnderClouds();
    void MapLightPoint_OnCloudsOpened(const std::vector<MapObject*>& objects);
    bool IsCloudsPointOpen() const;

    float LightIntensity() const override;
    engine::Vector3 LightPosition() const override;
    bool IsActive() const override;
    engine::Disposable OnLightChangeEvent(std::function<void()> handler) override
    {
        return _onLightChange.Subscribe(std::move(handler));
    }

    engine::Handle<LightRegionData> RegionData;
    engine::Handle<engine::GameObject> Obj;

private:
    MapCloudsComponent* mapClouds = nullptr;
    engine::Disposable _cloudsSub;
    engine::Event<> _onLightChange;
};
