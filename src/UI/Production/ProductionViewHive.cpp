/*
 * Supplies the hive's own counts and shop target to the shared animal panel.
 */
#include "UI/Production/ProductionViewHive.h"

#include "Map/MapObjects/MapObjectHive.h"
#include "Static/Entities/EntityConst.h"

// One bee and one plant suffice.
bool ProductionViewHive::CanWork() const
{
    const auto* house = dynamic_cast<const MapObjectHive*>(Production());
    return house != nullptr && house->BeesCount() > 0 && house->PlantsCount() > 0;
}

std::string_view ProductionViewHive::ShopTargetCode() const { return EntityConst::ENTITY_HONEY_FLOWER; }
