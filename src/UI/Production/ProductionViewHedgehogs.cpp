/*
 * Supplies the hedgehogs house's own counts and shop target to the shared animal panel.
 */
#include "UI/Production/ProductionViewHedgehogs.h"

#include "Map/MapObjects/MapObjectHedgehogsHouse.h"
#include "Static/Entities/EntityConst.h"

// One hedgehog and one glade suffice; another house type gives false.
bool ProductionViewHedgehogs::CanWork() const
{
    const auto* house = dynamic_cast<const MapObjectHedgehogsHouse*>(Production());
    return house != nullptr && house->HedgehogsCount() > 0 && house->MushroomGladesCount() > 0;
}

std::string_view ProductionViewHedgehogs::ShopTargetCode() const { return EntityConst::ENTITY_MUSHROOM_GLADE; }
