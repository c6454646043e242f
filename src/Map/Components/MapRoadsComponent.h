#pragma once
// The roads of a story island, painted on the scene's "Roads" tile map: the
// cells that are road. It guides the player to an object through the map's
// guide path display.

#include "Map/Components/IMapPlayerRoads.h"
#include "Map/Components/MapAbstractComponent.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Tilemap.h"

class MapRoadsComponent : public MapAbstractComponent, public IMapPlayerRoads {
public:
    void Init(engine::Tilemap& tilemap) { _tilemap = &tilemap; }
    engine::Tilemap* Tilemap() const { return _tilemap.Get(); }
    // No road search is made yet: the arrow alone points at the object.
    engine::Promise<void> ShowPlayerPathToPointReverse(MapObject& mapObject) override;

private:
    engine::Handle<engine::Tilemap> _tilemap;
};
