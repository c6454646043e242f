#pragma once
// The panel of the bee hive, whose animals gather honey from the flowering plants.

#include "UI/Production/ProductionViewDogs.h"

class ProductionViewHive : public ProductionViewDogs {
public:
    bool CanWork() const override;

protected:
    std::string_view ShopTargetCode() const override;
    // The hive sells its next bee without waiting for a slot.
    bool BuyNeedsSlot() const override { return false; }
};
