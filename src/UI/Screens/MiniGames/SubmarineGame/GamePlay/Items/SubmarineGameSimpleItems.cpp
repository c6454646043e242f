// The kinds that only change their counter, value or sound.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameAbstractPart.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBattery.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"

#include "Core/Sound/SoundManager.h"
#include "Static/MiniGames/SubmarineGameConfig.h"

// The config arrives with SpawnWithConfig, so a battery that was never spawned counts as 1.
int SubmarineGameBattery::Value() const { return Config ? Config->BatteryBonusCount : 1; }

// Follows the base collection with its own sound and target: the flight ends at the battery
// counter. The affected items are ignored, as a battery takes nothing along.
SubmarineGameItem::ItemPromise SubmarineGameBattery::RunAnim(
    SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& /*affectedItems*/)
{
    SubmarineGameItemsContainer::PlaySound(&SoundManager::PlaySoundSubmarineCollectBattery);
    return DefaultCollectAnim(*this, itemsContainer.CollectBatteryIcon(), itemsContainer);
}

// Only the sound differs from a coin's collection; parts fly to the coin counter too.
SubmarineGameItem::ItemPromise SubmarineGameAbstractPart::RunAnim(
    SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& /*affectedItems*/)
{
    SubmarineGameItemsContainer::PlaySound(&SoundManager::PlaySoundSubmarineCollectPart);
    return DefaultCollectAnim(*this, itemsContainer.CollectCoinIcon(), itemsContainer);
}
