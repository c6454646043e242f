/*
 * Supplies the squirrels house's own counts and shop target to the shared animal panel.
 */
#include "UI/Production/ProductionViewSquirrels.h"

#include "Map/MapObjects/MapObjectSquirrelsHouse.h"
#include "Static/Entities/EntityConst.h"

// One squirrel and one bush suffice; another house type gives false.
bool ProductionViewSquirrels::CanWork() const
{
    const auto* house = dynamic_cast<const MapObjectSquirrelsHouse*>(Production());
    return house != nullptr && house->SquirrelsCount() > 0 && house->PeanutBushCount() > 0;
}

std::string_view ProductionViewSquirrels::ShopTargetCode() const { return EntityConst::ENTITY_PEANUT_BUSH; }
