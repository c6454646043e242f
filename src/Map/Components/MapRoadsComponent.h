#pragma once
// The roads of a story island, painted on the scene's "Roads" tile map: the
// cells that are road. Showing paths on them belongs to the roads' own view.

#include "Map/Components/MapAbstractComponent.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Tilemap.h"

class MapRoadsComponent : public MapAbstractComponent {
public:
    void Init(engine::Tilemap& tilemap) { _tilemap = &tilemap; }
    engine::Tilemap* Tilemap() const { return _tilemap.Get(); }
    // Shows the way from the player to the cell; no road view draws it yet.
    void ShowPlayerPathToPointReverse(IsoCell /*cell*/) {}

private:
    engine::Handle<engine::Tilemap> _tilemap;
};
