/*
 * Runs and collects contracts in the slots of a production component, which itself says whether it
 * works as a queue. A run is timed behind the last active slot of a queue, and collecting pays the
 * drop, clears the slot and sends it to the back. Nothing here tests whether the slot is free or
 * ready, so the caller must.
 */
#include "User/Map/Production/UserMapObjectSlotComponent.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/Contracts/Contract.h"
#include "User/Map/Components/UserMapObjectProductionComponent.h"
#include "User/Map/Production/ProductionSlotList.h"
#include "User/Map/UserMapObject.h"
#include "User/UserData.h"
#include "User/UserItems.h"

::UserMapObject* UserMapObjectSlotComponent::UserMapObject() const { return UserComponent->UserMapObject(); }

void UserMapObjectSlotComponent::RunContract(std::shared_ptr<const ::Contract> contract, bool useBuff)
{
    std::int64_t start = GameTime::Now();
    if (UserComponent->IsQueueContracts()) {
        const auto& active = UserComponent->GetAllActiveSlots();
        if (!active.empty()) {
            // TimeLeft of a queued run thus includes the wait for the slot ahead of it.
            start = active.back()->Time;
        }
    }
    // Skins shorten only the slots of production buildings: a component's contract runs its whole time.
    const int duration = contract->GetTime(useBuff, UserMapObject());
    Time = start + duration;
    ContractFullTime = duration;
    Contract.SetValue(std::move(contract));
}

void UserMapObjectSlotComponent::SpeedupContract() { Time = GameTime::Now(); }

void UserMapObjectSlotComponent::CollectContract()
{
    const auto contract = Contract.Value();
    if (contract == nullptr) {
        return;
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(contract->GetFullDrop(true));
    }
    Contract.SetValue(nullptr);
    // Cleared before the move below, so the slot that goes to the end is already free.
    Time = 0;
    if (UserComponent->IsQueueContracts()) {
        ProductionSlotList::MoveToEnd(UserComponent->Slots, *this);
    }
}
