#pragma once
// A battery: adds the config's battery bonus and flies to the battery counter.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"

class SubmarineGameBattery : public SubmarineGameItem {
public:
    std::string ItemType() const override { return "battery"; }
    int Value() const override;
    ItemPromise RunAnim(SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& affectedItems) override;
};
