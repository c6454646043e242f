/*
 * Waits for the storage-full event of one entity, in one or two stages. With the user's items
 * present it listens at once; otherwise it waits a while, looks once more and fails if they are
 * still missing. The rule's own address is the key under which its listener is added and removed,
 * and the promise of each stage is kept so that End can reject it.
 */
#include "User/ActionsByRules/Rules/UserABRStorageFullRule.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

namespace {

// Adding and removing both build their delegate here. Removal passes an empty callback, so it
// depends on the key being the same one that was used to add.
EventController::EventDelegate<MapEvents::UserMapStorageFull> Listener(
    const void* key, std::function<void(const MapEvents::UserMapStorageFull&)> callback)
{
    return {key, std::move(callback)};
}

} // namespace

void UserABRStorageFullRule::UpdateCurrent(const ServerABRRule& data) { _entityId = data.Entity; }

engine::Promise<void> UserABRStorageFullRule::Execute()
{
    if (HasItems()) {
        return WaitForFull();
    }
    engine::Promise<void> waitItems = Utils::Wait(WAIT_TIME);
    // The plain wait is kept, not the chained promise: rejecting it in End keeps the continuation
    // from starting to listen afterwards.
    _waitItemsPromise = waitItems;
    std::weak_ptr<UserABRRuleAbstract> self = weak_from_this();
    return waitItems.Then([self] {
        auto rule = std::static_pointer_cast<UserABRStorageFullRule>(self.lock());
        if (rule == nullptr || !HasItems()) {
            return Failed("No items");
        }
        return rule->WaitForFull();
    });
}

void UserABRStorageFullRule::End()
{
    // The listener goes first, so that an event cannot reach a promise that has been rejected.
    RemoveListener();
    RejectPending(_fullPromise);
    RejectPending(_waitItemsPromise);
    UserABRRuleAbstract::End();
}

bool UserABRStorageFullRule::HasItems() { return Game::User != nullptr && Game::User->Items != nullptr; }

engine::Promise<void> UserABRStorageFullRule::WaitForFull()
{
    if (EventController::Instance() == nullptr) {
        return Failed("No event bus");
    }
    engine::Promise<void> full;
    _fullPromise = full;
    std::weak_ptr<UserABRRuleAbstract> self = weak_from_this();
    EventController::AddListener(Listener(this, [self, full](const MapEvents::UserMapStorageFull& event) {
        auto rule = std::static_pointer_cast<UserABRStorageFullRule>(self.lock());
        // An event for another entity leaves the listener in place, and the wait goes on.
        if (rule == nullptr || event.EntityId != rule->_entityId) {
            return;
        }
        rule->RemoveListener();
        Utils::ResolveOnce(full);
    }));
    _listening = true;
    return full;
}

void UserABRStorageFullRule::RemoveListener()
{
    // The flag makes a second call harmless, as when the event has removed the listener and End
    // follows. The bus is checked again because it may be gone by then.
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(Listener(this, {}));
    }
    _listening = false;
}
