/*
 * Ties a production building's slots to a shared animal model: the model decides whether a load
 * can be collected and how many are ready, while the slots only display this. Both update paths
 * end by running the house's first contract in the occupied slots.
 */
#include "User/Map/AnimalCollectors/UserMapObjectAnimalCollectorHouse.h"

#include "Game.h"
#include "Static/Entities/EntityProduction.h"
#include "User/AnimalCollectors/UserAnimalCollector.h"
#include "User/Map/Production/UserMapObjectAnimalCollectorSlot.h"
#include "User/UserData.h"

#include <algorithm>

std::shared_ptr<UserAnimalCollectorBase> UserMapObjectAnimalCollectorHouse::UserAnimal() const
{
    return Game::User != nullptr ? Game::User->Dogs : nullptr;
}

UserMapObjectProduction::SlotPtr UserMapObjectAnimalCollectorHouse::MakeSlot(int id)
{
    return std::make_shared<UserMapObjectAnimalCollectorSlot>(id, *this, UserAnimal());
}

void UserMapObjectAnimalCollectorHouse::UpdateProductionData(const ServerUserMapObject& data)
{
    // The records go in first, because RunHeldSlots looks at which slots hold a contract.
    ApplySlotRecords(data);
    RunHeldSlots();
}

void UserMapObjectAnimalCollectorHouse::UpdateSlots(std::optional<int> slotsCount)
{
    // Slots are only ever added: with 3 present, 5 adds two, while 2, none or a negative count
    // leaves all three.
    const auto wanted = static_cast<std::size_t>(std::max(slotsCount.value_or(0), 0));
    if (Slots.size() < wanted) {
        AppendSlots(wanted - Slots.size());
    }
    RunHeldSlots();
}

void UserMapObjectAnimalCollectorHouse::RunHeldSlots()
{
    auto entity = ProductionEntity();
    if (entity == nullptr || entity->Contracts.empty()) {
        return;
    }
    for (const SlotPtr& slot : Slots) {
        if (slot->HasContract()) {
            slot->RunContract(entity->Contracts.front(), false);
        }
    }
}

bool UserMapObjectAnimalCollectorHouse::CanCollectContract(const UserMapObjectSlot*) const
{
    auto animal = UserAnimal();
    return animal != nullptr && animal->CanCollect();
}

bool UserMapObjectAnimalCollectorHouse::CollectContract(UserMapObjectSlot*)
{
    auto animal = UserAnimal();
    return animal != nullptr && animal->AnimalCollect(AreaId());
}

UserMapObjectProduction::SlotList UserMapObjectAnimalCollectorHouse::GetCompletedSlots() const
{
    auto animal = UserAnimal();
    const int ready = animal != nullptr ? animal->GetReadyContractsCount() : 0;
    // Negative counts are raised to 0 before the cast, which would otherwise make them huge. The
    // cap keeps the range inside Slots: 5 ready loads with 3 slots give 3.
    const auto count = std::min(static_cast<std::size_t>(std::max(ready, 0)), Slots.size());
    return SlotList(Slots.begin(), Slots.begin() + static_cast<std::ptrdiff_t>(count));
}
