/*
 * Takes an item id besides the base's bounds and looks the item up in the catalogue on each run.
 */
#include "User/ActionsByRules/Rules/UserABRItemRule.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include <stdexcept>
#include <string>

void UserABRItemRule::UpdateCurrent(const ServerABRRule& data)
{
    // The base stores the bounds; without this call a new rule would keep both at 0 and pass only
    // for an amount of 0.
    UserABRRangeRule::UpdateCurrent(data);
    _itemId = data.Item;
}

engine::Promise<void> UserABRItemRule::Execute()
{
    auto item = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(_itemId) : nullptr;
    // A missing catalogue or an unknown id leaves Execute by exception, not through a failed
    // promise, so a caller has to handle both.
    if (item == nullptr) {
        throw std::runtime_error("[ABR] No item " + std::to_string(_itemId));
    }
    return PassedWhen(InRange(item->UserAmount(Areas::FARM, true)), "Item amount out of range");
}
