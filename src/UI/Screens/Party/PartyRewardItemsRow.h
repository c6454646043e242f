#pragma once
// The row of reward items of the party's reward windows: one item cell per
// count, side by side, made from the cell template "Windows/Party/PartyRewardItem".

#include "Static/Items/ItemCount.h"

#include <vector>

namespace engine {
class GameObject;
} // namespace engine
class ItemCountView;

class PartyRewardItemsRow {
public:
    static constexpr const char* ITEM_TEMPLATE = "Windows/Party/PartyRewardItem";
    static constexpr float ITEM_SPACING = 16;

    PartyRewardItemsRow() = delete;

    // The cells made, in the order of the counts; none without a row.
    static std::vector<ItemCountView*> Fill(engine::GameObject* row, const std::vector<ItemCount>& items);
};
