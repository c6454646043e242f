#pragma once
// The panel of the squirrels house, whose animals gather peanuts at the peanut bushes.

#include "UI/Production/ProductionViewDogs.h"

class ProductionViewSquirrels : public ProductionViewDogs {
public:
    bool CanWork() const override;

protected:
    std::string_view ShopTargetCode() const override;
};
