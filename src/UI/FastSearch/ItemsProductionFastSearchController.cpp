#include "UI/FastSearch/ItemsProductionFastSearchController.h"

#include "GameLogger.h"
#include "Static/Items/Item.h"

#include <string>

void ItemsProductionFastSearchController::OnClickItem(bool checkShopIfCanBuy)
{
    GameLogger::info(std::string("[FastSearch] No search yet for ") + (_item != nullptr ? _item->ModelId : "no item")
        + (checkShopIfCanBuy ? " (shop first)" : ""));
}

void ItemsProductionFastSearchController::CalculateEntity() { _entity = nullptr; }
