#pragma once
// A submarine part: counted like a coin, with the part's own sound. The three
// kinds differ in their type only.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"

class SubmarineGameAbstractPart : public SubmarineGameItem {
public:
    std::string ItemType() const override { return "part_1"; }
    ItemPromise RunAnim(SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& affectedItems) override;
};

class SubmarineGamePart1 : public SubmarineGameAbstractPart {};

class SubmarineGamePart2 : public SubmarineGameAbstractPart {
public:
    std::string ItemType() const override { return "part_2"; }
};

class SubmarineGamePart3 : public SubmarineGameAbstractPart {
public:
    std::string ItemType() const override { return "part_3"; }
};
