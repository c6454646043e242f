#pragma once
// Remembers the map object the player removed last, on any map, so that
// searches can start where something was cleared.

#include "Map/Components/MapAbstractComponent.h"
#include "Map/MapEvents.h"

#include <memory>

class MapLastRemovedComponent : public MapAbstractComponent {
public:
    void Create() override;
    void Destroy() override;
    void OnUserMapObjectUpdated(const MapEvents::UserMapObjectUpdate& event);

    // None until a removal is heard.
    std::shared_ptr<::UserMapObject> LastRemovedObject;
};
