/*
 * Rebuilds the item groups from a location's record; groups from an earlier call are dropped
 * first.
 */
#include "User/Map/Components/StaticComponents/UserMapItemGroupsStatic.h"

void UserMapItemGroupsStatic::Init(const ServerLocationData::ItemGroupMap& groups)
{
    ItemGroups.clear();
    for (const auto& [id, subjects] : groups) {
        ItemGroups[id] = ItemGroupModel::Of(id, subjects, "");
    }
}
