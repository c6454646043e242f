#pragma once
// The items of a bank pack in rows of item views, MaxInRow to a row. Filled
// again, it reuses its views and rows, adds what it lacks and destroys the
// rest; three rows or more are scaled down to fit.

#include "Static/Items/ItemCount.h"
#include "UI/Screens/Bank/BankDropItem.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

class BankDropItemsPanel : public engine::Component {
public:
    static constexpr const char* CONTAINER_TEMPLATE = "Windows/BankDropItemsContainer";
    static constexpr const char* ITEM_TEMPLATE = "Windows/BankDropItem";
    static constexpr float BIG_PANEL_ROW_SCALE = 0.8f;
    static constexpr float ROW_SCALE = 0.65f;
    static constexpr std::size_t SCALED_ROWS = 3;

    // From the second item on with `bankItem` (the first is the main item, shown apart).
    void Init(const std::vector<ItemCount>* items, bool bankItem);

    std::string bankDropItemsContainerPrefab = CONTAINER_TEMPLATE;
    std::string bankDropItemPrefab = ITEM_TEMPLATE;
    bool bigPanel = false;
    int MaxInRow = 2;
    // How the item views write their counts, as their template sets it.
    BankDropItem::ItemCountStyle itemCountStyle = BankDropItem::ItemCountStyle::X;
    std::vector<engine::Handle<BankDropItem>> bankDropItems;
    std::vector<engine::Handle<engine::GameObject>> bankDropItemsContainers;

private:
    void Refill(const std::vector<ItemCount>& items, std::size_t firstShown);
    BankDropItem* AddView(const ItemCount& item);
    void ScaleRows();
};
