#pragma once
// The concrete panels, one template each in the manager's table.

#include <cstdint>

enum class ConcretePanelType : std::int32_t {
    ProductionResults = 0,
    ContentPanel = 1,
    FishResult = 2,
    HiveResult = 3,
    BubbleGather = 4,
    BubbleIcon = 5,
    BubbleTextPlusItemCount = 6,
    BubbleItemNeed = 7,
    BubbleStoryItemInfo = 8,
    BubbleThoughts = 9,
    ProductionResultsComp = 10,
    BubbleOptions = 11,
};
