#include "Static/Expedition/Expedition.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

std::shared_ptr<Item> Expedition::Bomb() const
{
    return Game::Static && Game::Static->Items ? Game::Static->Items->Get(BombId) : nullptr;
}

std::optional<ItemCount> Expedition::GetSlotPrice(int id) const
{
    auto found = SlotPrices.find(id);
    if (found == SlotPrices.end()) {
        return std::nullopt;
    }
    return found->second;
}
