/*
 * Gives the two estate kinds their own object factory and leaves others to MapBase.
 */
#include "Map/DefMap.h"

#include "Map/MapObjectEstateFactory.h"

void DefMap::CreateFactory()
{
    if (Kind() == MapKind::MapEstate || Kind() == MapKind::MapEstate2) {
        Factory = std::make_unique<MapObjectEstateFactory>(*this);
        return;
    }
    MapBase::CreateFactory();
}
