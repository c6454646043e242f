#pragma once
// A party item of the run: a bonus that glows while it is on screen and flies
// to the ingredients panel when collected.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBonus.h"

#include "engine/core/Sequence.h"

class PartySubmarineGameItem : public SubmarineGameBonus {
public:
    ItemPromise RunAnim(SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& affectedItems) override;
    void OnVisibleTriggered() override;
    void OnGetFromPool() override;
    // The pulse pauses and goes on with the run.
    void SetPause(bool pause) override;
    // Fades the item out over `time`.
    engine::Promise<void> Hide(float time) override;

    // Set with the template: shown while the item is on screen.
    engine::GameObject* glowAnimation = nullptr;

private:
    void StopPulse();

    engine::Sequence _animTween;
};
