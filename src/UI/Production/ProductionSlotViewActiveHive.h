#pragma once
// The large cell of the bee hive's panel: the fill of its hive counter.

#include "UI/Production/ProductionSlotViewActiveDogs.h"

class ProductionSlotViewActiveHive : public ProductionSlotViewActiveDogs {
protected:
    std::pair<int, int> Fill(UserAnimalCollectorBase& collector) const override;
};
