/*
 * Supplies the large cell's count from the hive values of UserBees, or 0/0 for another collector
 * type.
 */
#include "UI/Production/ProductionSlotViewActiveHive.h"

#include "User/AnimalCollectors/UserBees.h"

std::pair<int, int> ProductionSlotViewActiveHive::Fill(UserAnimalCollectorBase& collector) const
{
    auto* kind = dynamic_cast<UserBees*>(&collector);
    return kind != nullptr ? std::pair{kind->GetCurrentHiveValue(), kind->MaxHiveValue()} : std::pair{0, 0};
}
