#pragma once
// The clouds that cover a story island until the player opens them: which
// cells are open. Drawing the clouds and their waves of opening belong to the
// clouds' own controller; here a cell counts as open as soon as it is opened,
// and as no cloud is drawn, every object stands in the open.

#include "Map/Components/IMapCloudsAlpha.h"
#include "Map/Components/IMapOpenedClouds.h"
#include "Map/Components/MapAbstractComponent.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Tilemap.h"

#include <functional>
#include <unordered_set>
#include <vector>

class MapObject;

class MapCloudsComponent : public MapAbstractComponent, public IMapCloudsAlpha, public IMapOpenedClouds {
public:
    void SetTilemap(engine::Tilemap& tilemap) { _tilemap = &tilemap; }
    engine::Tilemap* Tilemap() const { return _tilemap.Get(); }
    // Lays the clouds out from the start points and shows the objects waiting
    // under them; the progress ends at 1.
    engine::Promise<void> FillContainer(const std::vector<IsoCell>& startPoints, const std::function<void(float)>& progress);
    void SetPointOpened(IsoCell cell);
    bool IsPointOpened(IsoCell cell) const { return _opened.contains(cell); }
    // Opens the clouds around the cell over `time` seconds.
    engine::Promise<void> OpenCloudsAroundPoint(IsoCell cell, float time);
    // Opens the clouds over the object's cells over `time` seconds.
    engine::Promise<void> OpenCloudsByObject(const MapObject& mapObject, float time);
    float GetObjectAlpha(const MapObject& /*mapObject*/) const override { return 1.0f; }
    // In the order they were opened.
    std::vector<IsoCell> GetOpenedTilesList() const override { return _openedInOrder; }

private:
    engine::Handle<engine::Tilemap> _tilemap;
    std::unordered_set<IsoCell> _opened;
    std::vector<IsoCell> _openedInOrder;
};
