/*
 * Waits on the player's items: Execute subscribes to their updates, and CheckItems resolves the
 * promise once the check passes. The subscription lasts until Dispose, the destructor or the next
 * Execute.
 */
#include "Static/Story/Actions/Base/NeedItemsAction.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include <vector>

// The handler captures this, so the subscription must not outlive the action.
NeedItemsAction::~NeedItemsAction() { _itemsUpdated.Dispose(); }

const ActionType& NeedItemsAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> NeedItemsAction::Execute()
{
    _itemsUpdated.Dispose();
    // Each run gets its own promise, since the previous one may already be resolved.
    executePromise = engine::Promise<void>();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _itemsUpdated = Game::User->Items->Updated.Subscribe([this] { CheckItems(); });
    }
    CheckItems();
    return executePromise;
}

void NeedItemsAction::CheckItems()
{
    const std::vector<ItemCount> items = Items().value_or(std::vector<ItemCount>{});
    const MapBase* map = Game::Map();
    const int areaId = map != nullptr ? map->Id() : 0;
    // An empty list counts as satisfied. Updates keep arriving after success, hence ResolveOnce.
    if (items.empty() || (Game::Checks != nullptr && Game::Checks->EnoughItems(items, 1, areaId, true, false))) {
        Utils::ResolveOnce(executePromise);
    }
}

void NeedItemsAction::Dispose()
{
    _itemsUpdated.Dispose();
    AbstractAction::Dispose();
}
