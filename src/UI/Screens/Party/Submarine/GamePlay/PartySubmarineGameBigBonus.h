#pragma once
// A big bonus of the party run: a bonus worth the config's BigBonusCount battery.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameBonus.h"

class PartySubmarineGameBigBonus : public SubmarineGameBonus {
public:
    std::string ItemType() const override { return "big_bonus"; }
    // 0 with a config of another kind.
    int Value() const override;
};
