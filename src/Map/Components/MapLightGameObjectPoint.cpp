/*
 * Answers for one lamp where it stands and whether it shines, reading position and cloud state
 * afresh on each query. The cloud subscription is set up once, on construction, and serves only to
 * pass the change on to whoever listens to the lamp.
 */
#include "Map/Components/MapLightGameObjectPoint.h"

#include "Game.h"
#include "Map/Components/MapCloudsComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/LightRegionData.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

MapLightGameObjectPoint::MapLightGameObjectPoint(LightRegionData& regionData, engine::GameObject& obj)
    : RegionData(&regionData)
    , Obj(&obj)
{
    AddUnderClouds();
}

MapLightGameObjectPoint::~MapLightGameObjectPoint()
{
    // The callback captures this point, so the subscription must end with it.
    _cloudsSub.Dispose();
}

void MapLightGameObjectPoint::AddUnderClouds()
{
    _cloudsSub.Dispose();
    mapClouds = nullptr;
    MapBase* map = Game::Map();
    MapCloudsComponent* clouds = map != nullptr ? map->GetMapComponent<MapCloudsComponent>() : nullptr;
    // A non-null clouds component implies a non-null map, which is why the map is dereferenced
    // here without its own check.
    if (clouds == nullptr || map->TileMatrix == nullptr || !Obj) {
        return;
    }
    // A lamp off the grid keeps mapClouds null, and IsCloudsPointOpen then counts it as open.
    if (map->TileMatrix->IsTileExist(map->TileMatrix->WorldToCell(Obj->GetTransform().Position()))) {
        _cloudsSub = clouds->OnCloudsOpened.Subscribe(
            [this](const std::vector<MapObject*>& objects) { MapLightPoint_OnCloudsOpened(objects); });
        mapClouds = clouds;
    }
}

void MapLightGameObjectPoint::MapLightPoint_OnCloudsOpened(const std::vector<MapObject*>&)
{
    if (mapClouds != nullptr) {
        _onLightChange.Invoke();
    }
}

bool MapLightGameObjectPoint::IsCloudsPointOpen() const
{
    MapBase* map = Game::Map();
    if (mapClouds == nullptr || map == nullptr || map->TileMatrix == nullptr || !Obj) {
        return true;
    }
    const IsoCell cell = map->TileMatrix->WorldToCell(Obj->GetTransform().Position());
    // Cells that are missing or not ground count as open, so clouds can darken a lamp only over
    // ground.
    if (!map->TileMatrix->IsTileExist(cell) || !map->TileMatrix->IsGroundTile(cell) || mapClouds->IsPointOpened(cell)) {
        return true;
    }
    const std::vector<IsoObject*> standing = map->TileMatrix->GetTileObjects(cell);
    // On a cell still under cloud, one available object is enough; an empty cell yields false and
    // the lamp stays dark.
    return std::any_of(standing.begin(), standing.end(), [](IsoObject* object) {
        const auto* mapObject = dynamic_cast<MapObject*>(object);
        const auto* underCloud = mapObject != nullptr ? mapObject->GetMapComponent<MapObjectUnderCloudComponent>() : nullptr;
        return underCloud != nullptr && underCloud->IsAvailable.Value();
    });
}

float MapLightGameObjectPoint::LightIntensity() const
{
    return RegionData ? RegionData->radius : 0.0f;
}

engine::Vector3 MapLightGameObjectPoint::LightPosition() const
{
    return Obj ? Obj->GetTransform().Position() : engine::Vector3{};
}

bool MapLightGameObjectPoint::IsActive() const
{
    return Obj && Obj->ActiveInHierarchy() && IsCloudsPointOpen();
}
