#pragma once
// The party submarine run's configuration: the plain run's values and the
// party's own, the flow's boost and the big bonus, and how fast the ingredient
// weight grows with the distance.

#include "Static/MiniGames/SubmarineGameConfig.h"

#include <memory>

class PartySubmarineGameConfig : public SubmarineGameConfig {
public:
    // The plain keys, then "flow_boost", "flow_time", "big_bonus_count" and "distance_mult".
    void Update(const SubmarineSettingsConfigModel* config) override;
    // A party config with every value but DefaultTapStrength, which keeps its default.
    std::shared_ptr<SubmarineGameConfig> Clone() const override;

    // Percent of the current scroll speed.
    float FlowBoost = 170.0F;
    // Seconds the boost takes to fall back.
    float FlowTime = 3.0F;
    std::int32_t BigBonusCount = 3;
    // Ingredient weight gained per metre.
    float DistanceMult = 0.0001F;
};
