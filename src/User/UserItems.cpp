#include "User/UserItems.h"

#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"

int UserItems::SmartGetArea(const Item& item, int areaId)
{
    return item.IsStoryItem() ? areaId : Areas::FARM;
}

int UserItems::GetCount(int itemId, bool, int areaId) const
{
    auto area = _items.find(areaId);
    if (area == _items.end()) {
        return 0;
    }
    auto count = area->second.find(itemId);
    return count == area->second.end() || !count->second ? 0 : count->second->Value();
}

std::shared_ptr<UserItems::Count> UserItems::GetReactiveProperty(const Item& item)
{
    auto& slot = Slot(SmartGetArea(item, Areas::FARM), item.Id);
    if (!slot) {
        slot = std::make_shared<Count>(0);
    }
    return slot;
}

bool UserItems::Update(const std::map<int, int>* data, int areaId)
{
    if (data == nullptr) {
        return false;
    }
    for (const auto& [itemId, value] : *data) {
        auto& slot = Slot(areaId, itemId);
        if (slot) {
            slot->SetValue(value);
        } else {
            slot = std::make_shared<Count>(value);
        }
    }
    return true;
}

std::shared_ptr<UserItems::Count>& UserItems::Slot(int areaId, int itemId)
{
    return _items[areaId][itemId];
}
