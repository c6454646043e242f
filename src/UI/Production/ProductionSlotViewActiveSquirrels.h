#pragma once
// The large cell of the squirrels house's panel: the fill of its hive counter.

#include "UI/Production/ProductionSlotViewActiveDogs.h"

class ProductionSlotViewActiveSquirrels : public ProductionSlotViewActiveDogs {
protected:
    std::pair<int, int> Fill(UserAnimalCollectorBase& collector) const override;
};
