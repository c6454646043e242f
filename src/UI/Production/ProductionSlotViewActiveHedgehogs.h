#pragma once
// The large cell of the hedgehogs house's panel: the fill of its hive counter.

#include "UI/Production/ProductionSlotViewActiveDogs.h"

class ProductionSlotViewActiveHedgehogs : public ProductionSlotViewActiveDogs {
protected:
    std::pair<int, int> Fill(UserAnimalCollectorBase& collector) const override;
};
