/*
 * Carries out the local side of a contract in a building's slot: it sets the end time when a run
 * starts, pulls it into the past on a speed-up, and pays the drop and clears the slot on
 * collection. Both ways of running take their timing from Start and report to the owner
 * afterwards. These methods do not test whether the slot is free, ready or paid for, so the caller
 * must settle that first.
 */
#include "User/Map/Production/UserMapObjectSlot.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/Production/ProductionSlotList.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <algorithm>

int UserMapObjectSlot::Start(const ::Contract& contract, bool useBuff, std::int64_t& start) const
{
    start = GameTime::Now();
    auto entity = UserMapObject->ProductionEntity();
    if (entity != nullptr && entity->IsQueueContracts) {
        const auto& active = UserMapObject->GetAllActiveSlots();
        if (!active.empty()) {
            // In a queue the new run waits for the last active one: if that ends at 1300, a
            // contract of 60 seconds ends at 1360, whatever the time is now.
            start = active.back()->Time;
        }
    }
    const int duration = contract.GetTime(useBuff, UserMapObject);
    auto* skins = UserMapObject->GetUserMapComponent<UserSkinObjectComponent>();
    return skins != nullptr ? skins->ShortenContractTime(duration) : duration;
}

void UserMapObjectSlot::RunContract(std::shared_ptr<const ::Contract> contract, bool useBuff)
{
    std::int64_t start = 0;
    // The timing is taken before the contract is stored, so the active slots are read without this
    // run among them.
    const int duration = Start(*contract, useBuff, start);
    Time = start + duration;
    ContractFullTime = duration;
    // The times are already in place when the contract changes, so code reacting to the change
    // reads this run's end and duration.
    Contract.SetValue(std::move(contract));
    UserMapObject->OnSlotRanContract(*this);
}

void UserMapObjectSlot::RunInstantFakeContract(std::shared_ptr<const ::Contract> contract, bool useBuff)
{
    std::int64_t start = 0;
    ContractFullTime = Start(*contract, useBuff, start);
    Time = start;
    Contract.SetValue(std::move(contract));
    UserMapObject->OnSlotRanContract(*this);
}

void UserMapObjectSlot::SpeedupContract() { Time = GameTime::Now() - SPEEDUP_CONTRACT_DELTA; }

void UserMapObjectSlot::CollectContract()
{
    const auto contract = Contract.Value();
    // An empty slot returns here: it pays nothing and keeps its place in the queue.
    if (contract == nullptr) {
        return;
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->AddItems(contract->GetFullDrop(true));
    }
    Empty();
}

void UserMapObjectSlot::RemoveContract()
{
    if (HasContract()) {
        Empty();
    }
}

void UserMapObjectSlot::Empty()
{
    Contract.SetValue(nullptr);
    Time = 0;
    // Comes last, so the slot that moves back is already clear.
    RotateQueue();
}

void UserMapObjectSlot::RotateQueue()
{
    auto entity = UserMapObject->ProductionEntity();
    if (entity == nullptr || !entity->IsQueueContracts) {
        return;
    }
    auto& slots = UserMapObject->Slots;
    // A false result means the owner's list lacks this slot; what follows only logs the state of
    // the slots and changes nothing.
    if (ProductionSlotList::MoveToEnd(slots, *this)) {
        return;
    }
    std::string message = "MapObject " + entity->ModelId + ":" + std::to_string(UserMapObject->Id)
        + " doesn't contain slot[" + std::to_string(Id) + ", IsRunning " + (IsRunning() ? "True" : "False") + "] "
        + ToString() + ".\n";
    for (const auto& slot : slots) {
        message += "\nSlot [" + std::to_string(slot->Id) + ", IsRunning " + (slot->IsRunning() ? "True" : "False")
            + "] " + slot->ToString();
    }
    engine::Log::Write(engine::LogLevel::Warning, message);
}
