#pragma once
// The party run's pool: the plain kinds without coins (they are made as the
// patterns need them), and the party's ingredients, flows and big bonuses.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItemsPool.h"

class PartySubmarineGameItemsPool : public SubmarineGameItemsPool {
public:
    static constexpr int INGREDIENT_POOL_COUNT = 10;
    static constexpr int FLOW_POOL_COUNT = 5;
    static constexpr int BIG_BONUS_POOL_COUNT = 5;

    void Init(SubmarineGameController& controller) override;
};
