#pragma once
// The items a map object drops, as its record says; a story object prefers
// them to its entity's.

#include "Static/Items/ItemCount.h"
#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include <optional>
#include <vector>

class UserMapObjectOutItemsComponent : public UserMapObjectAbstractComponent {
public:
    // A present "out_items" replaces the list.
    void Update(const ServerUserMapObject& objData) override;

    std::optional<std::vector<ItemCount>> OutItems;
};
