#pragma once
// Placeholders of pattern templates: the items container puts a type drawn
// from the map's tables in their place ("rand" from the item table, "rand_2"
// from the bonus table).

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"

class SubmarineGameItemRandom : public SubmarineGameItem {
public:
    std::string ItemType() const override { return "rand"; }
};

class SubmarineGameItemRandom2 : public SubmarineGameItem {
public:
    std::string ItemType() const override { return "rand_2"; }
};
