/*
 * Forwards depth reads and writes to the pen while its handle is alive, else uses the container's
 * own depth, as before SetParent.
 */
#include "Map/MapObjects/Cotes/MapCoteContainer.h"

#include "Map/MapObjects/MapObjectCote.h"

void MapCoteContainer::SetParent(MapObjectCote& cote) { _cote = &cote; }

float MapCoteContainer::ZIndex() const
{
    const MapObjectCote* cote = Cote();
    return cote != nullptr ? cote->ZIndex() : IsoObjectContainer::ZIndex();
}

void MapCoteContainer::SetZIndex(float value)
{
    if (MapObjectCote* cote = Cote()) {
        cote->SetZIndex(value);
    } else {
        IsoObjectContainer::SetZIndex(value);
    }
}
