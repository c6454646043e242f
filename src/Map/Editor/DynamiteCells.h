#pragma once
// Where a story dynamite may go off, and where a new one is first put: the
// nearest opened cell by the far end of the clouded road toward the current
// quest, or by the object whose own quest or missing item must come first.
// It only reads the map.

#include "IsoEngine/IsoCell.h"

#include <vector>

class IsoTileMatrixAbstract;
class MapBase;
class MapObject;
class MapObjectStory;

class DynamiteCells {
public:
    // The story objects a search has visited, shared by its nested searches.
    using UsedObjects = std::vector<MapObject*>;

    explicit DynamiteCells(const MapBase& map);

    // On a cell of the map that is no teleport ground and no locked zone, and
    // either opened or holding only objects whose clouds have cleared.
    bool CanBlowAt(IsoCell cell) const;
    bool IsPointLocked(IsoCell cell) const;
    // True on a map without clouds.
    bool IsPointOpened(IsoCell cell) const;
    bool CanPlaceByObjects(const IsoTileMatrixAbstract& tileMatrix, IsoCell cell) const;

    IsoCell GetDynamitePosition() const;
    // From startPosition, or from the camera's view for (0, 0).
    IsoCell GetDynamitePosition(IsoCell startPosition, UsedObjects& usedObjects) const;
    // The object the current quest wants opened, or none.
    MapObject* GetQuestObject() const;

private:
    // Where a search from the object's cell ends, when that must come first.
    bool FirstNeeded(MapObjectStory& story, UsedObjects& usedObjects, IsoCell& position) const;

    const MapBase& _map;
};
