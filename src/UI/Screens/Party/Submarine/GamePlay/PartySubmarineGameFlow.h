#pragma once
// A flow of the party run: a stream the submarine swims through. Touched, it
// speeds the run up and stays where it is; its collection ends once it has left
// the screen. A boost's magnet never pulls it in.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"

class PartySubmarineGameFlow : public SubmarineGameItem {
public:
    std::string ItemType() const override { return "flow"; }
    bool CanCollect() const override { return false; }
    bool NeedNormalPlayerCollisionBounds() const override { return true; }
    ItemPromise RunAnim(SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& affectedItems) override;
    void OnExitBounds() override { ResolveExitBounds(); }
};
