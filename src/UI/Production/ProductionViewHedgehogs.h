#pragma once
// The panel of the hedgehogs house, whose animals gather mushrooms at the mushroom glades.

#include "UI/Production/ProductionViewDogs.h"

class ProductionViewHedgehogs : public ProductionViewDogs {
public:
    bool CanWork() const override;

protected:
    std::string_view ShopTargetCode() const override;
};
