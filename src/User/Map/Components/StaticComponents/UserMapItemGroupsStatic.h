#pragma once
// The item groups of a location, kept on its map for its quests and their actions.

#include "Network/Queries/ServerObjects/Story/ServerLocationData.h"
#include "Static/Items/ItemGroupModel.h"
#include "User/Map/Components/UserMapAbstractComponent.h"

class UserMapItemGroupsStatic : public UserMapAbstractComponent {
public:
    // Each group of the location file, unnamed.
    void Init(const ServerLocationData::ItemGroupMap& groups);
    void Init(ItemGroupModel::Groups groups) { ItemGroups = std::move(groups); }

    ItemGroupModel::Groups ItemGroups;
};
