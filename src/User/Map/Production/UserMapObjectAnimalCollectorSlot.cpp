/*
 * Passes the price and readiness on to the animal model; without one the price is 0 and the slot
 * is not ready.
 */
#include "User/Map/Production/UserMapObjectAnimalCollectorSlot.h"

#include "User/AnimalCollectors/UserAnimalCollectorBase.h"

int UserMapObjectAnimalCollectorSlot::GetMoney2ForSpeedUp() const
{
    return animalData != nullptr ? animalData->GetMoney2ForSpeedUp() : 0;
}

bool UserMapObjectAnimalCollectorSlot::IsReady() const
{
    // With 2 ready loads, slots 1 and 2 are ready and slot 3 is not.
    return animalData != nullptr && animalData->GetReadyContractsCount() >= Id;
}

std::int64_t UserMapObjectAnimalCollectorSlot::TimeLeft() const { return UserAnimalCollectorBase::GetSlotTimeLeft(Id); }
