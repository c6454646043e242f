#pragma once
// A geyser: a column of rising bubbles on the bottom row; touched, it pushes
// the submarine up (the controller's part) and counts as landed once it has
// left the screen.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"

class SubmarineGameGeyserBubble;

class SubmarineGameGeyser : public SubmarineGameItem {
public:
    std::string ItemType() const override { return "geyser"; }
    bool CanCollect() const override { return false; }
    bool NeedNormalPlayerCollisionBounds() const override { return true; }
    ItemPromise RunAnim(SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& affectedItems) override;
    void SetPause(bool pause) override;
    void OnSpawn() override;
    void OnExitBounds() override { ResolveExitBounds(); }

    int GeyserHeight() const;

    // Set with the layout.
    std::vector<SubmarineGameGeyserBubble*> _bubbles;
};
