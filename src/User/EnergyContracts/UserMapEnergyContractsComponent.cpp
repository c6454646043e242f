#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"

#include "Core/GameTime.h"

#include <algorithm>

bool UserMapEnergyContractsComponent::IsAnyContractDone() const
{
    const std::int64_t now = GameTime::Now();
    return std::any_of(SlotTimes.begin(), SlotTimes.end(), [now](const auto& slot) { return slot.second <= now; });
}
