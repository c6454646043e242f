/*
 * Shows or hides a button's alarm icon and energy readout on request. It subscribes to nothing, so
 * the display changes only when UpdateIndicators is called.
 */
#include "UI/HUD/ButtonStoryMap.h"

#include "Game.h"
#include "Map/Story/StoryController.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

#include "engine/ui/Text.h"

#include <string>

std::function<bool()> ButtonStoryMap::NeedMapBtnAlarm = [] { return StoryController::NeedMapBtnAlarm(); };

namespace {

void ShowStoryMark(const engine::Handle<engine::GameObject>& node, bool shown)
{
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace

void ButtonStoryMap::UpdateIndicators(bool needShow)
{
    // The rule is tested before the call because calling an empty std::function throws.
    ShowStoryMark(alarmIcon, needShow && NeedMapBtnAlarm && NeedMapBtnAlarm());
    const UserStoryEnergy* energy = Game::User != nullptr ? Game::User->StoryEnergy.get() : nullptr;
    ShowStoryMark(energyContainer, needShow && energy != nullptr);
    if (needShow && energy != nullptr) {
        ShowEnergy(energy->Energy(), energy->MaxEnergy);
    }
}

void ButtonStoryMap::ShowEnergy(int energy, int maxEnergy)
{
    if (!energyMap) {
        return;
    }
    // Full or above, the maximum is left out: 35 of 30 reads "35" in the full colour. Below it, 12
    // of 30 reads "12/30" in the normal colour and 0 of 30 reads "0/30" in the empty one.
    if (energy >= maxEnergy) {
        energyMap->SetText(std::to_string(energy));
        energyMap->SetColor(FULL_COLOR);
        return;
    }
    energyMap->SetText(std::to_string(energy) + "/" + std::to_string(maxEnergy));
    energyMap->SetColor(energy > 0 ? NORMAL_COLOR : EMPTY_COLOR);
}
