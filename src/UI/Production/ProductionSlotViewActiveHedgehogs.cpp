/*
 * Supplies the large cell's count from the hive values of UserHedgehogs, or 0/0 for another
 * collector type.
 */
#include "UI/Production/ProductionSlotViewActiveHedgehogs.h"

#include "User/AnimalCollectors/UserHedgehogs.h"

std::pair<int, int> ProductionSlotViewActiveHedgehogs::Fill(UserAnimalCollectorBase& collector) const
{
    auto* kind = dynamic_cast<UserHedgehogs*>(&collector);
    return kind != nullptr ? std::pair{kind->GetCurrentHiveValue(), kind->MaxHiveValue()} : std::pair{0, 0};
}
