/*
 * Supplies the large cell's count from the hive values of UserSquirrels, or 0/0 for another
 * collector type.
 */
#include "UI/Production/ProductionSlotViewActiveSquirrels.h"

#include "User/AnimalCollectors/UserSquirrels.h"

std::pair<int, int> ProductionSlotViewActiveSquirrels::Fill(UserAnimalCollectorBase& collector) const
{
    auto* kind = dynamic_cast<UserSquirrels*>(&collector);
    return kind != nullptr ? std::pair{kind->GetCurrentHiveValue(), kind->MaxHiveValue()} : std::pair{0, 0};
}
