#pragma once
// A catalogue of one farm contract that makes the item, for the views that
// tell where an item is made or from which level.

#include "Game.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Contracts/FarmContract.h"
#include "Static/Items/ItemCount.h"
#include "Static/StaticData.h"

#include <memory>

namespace test {

inline std::shared_ptr<FarmContract> OneFarmContract(int itemId, int minPlayerLevel)
{
    auto contract = std::make_shared<FarmContract>();
    contract->Id = 900;
    contract->SetResult(ItemCount(itemId, 1));
    contract->MinPlayerLevel = minPlayerLevel;
    Game::Static->Contracts = std::make_shared<Contracts>();
    (*Game::Static->Contracts->All)[contract->Id] = contract;
    return contract;
}

} // namespace test
