#pragma once
// The restorer model's copy of one restorer order, kept across answers: the
// item and entity lists change only when an answer carries them, the rest
// follows every answer.

#include "Network/Queries/ServerObjects/Estate2/ServerEstateRestorerOrder.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include <optional>
#include <string>
#include <vector>

class UserEstateRestorerOrder {
public:
    void Update(const ServerEstateRestorerOrder& data);

    const std::optional<std::vector<ItemCount>>& InItems() const { return _inItems; }
    const std::optional<std::vector<ItemCount>>& OutItems() const { return _outItems; }
    const std::optional<std::vector<EntityCount>>& OutEntities() const { return _outEntities; }
    const std::optional<std::vector<ItemCount>>& NeedItems() const { return _needItems; }
    const std::optional<int>& End() const { return _end; }
    const std::string& LockIcon() const { return _lockIcon; }
    const std::string& LockDesc() const { return _lockDesc; }
    const std::string& LockPicture() const { return _lockPicture; }

private:
    std::optional<std::vector<ItemCount>> _inItems;
    std::optional<std::vector<ItemCount>> _outItems;
    std::optional<std::vector<EntityCount>> _outEntities;
    std::optional<std::vector<ItemCount>> _needItems;
    std::optional<int> _end;
    std::string _lockIcon;
    std::string _lockDesc;
    std::string _lockPicture;
};
