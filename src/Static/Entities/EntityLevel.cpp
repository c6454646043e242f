#include "Static/Entities/EntityLevel.h"

#include "Game.h"
#include "Static/Drops/Drops.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

std::shared_ptr<Drop> EntityLevel::Drop() const
{
    if (!rmdrop || !Game::Static || !Game::Static->Drops) {
        return nullptr;
    }
    return Game::Static->Drops->Get(*rmdrop);
}

const EntitySlotPrice* EntityLevel::GetSlotPriceById(int id) const
{
    if (!SlotPrices) {
        return nullptr;
    }
    for (const auto& price : *SlotPrices) {
        if (price.Id == id) {
            return &price;
        }
    }
    return nullptr;
}

std::shared_ptr<Item> EntityLevel::GetUpgradeBonusItem() const
{
    if (!Game::Static || !Game::Static->Items) {
        return nullptr;
    }
    return Game::Static->Items->Get(UpgradeBonusItem);
}
