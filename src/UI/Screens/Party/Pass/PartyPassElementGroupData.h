#pragma once
// One line of the party pass track as the window built it: its free and
// premium rewards, its buoy's stars and the next buoy's, and the stars held
// when the line was built (they do not follow later changes).

#include "engine/core/Reactive.h"

#include <functional>
#include <memory>

class RewardItem;

struct PartyPassElementGroupData {
    int Id = 0;
    std::shared_ptr<RewardItem> Reward;
    std::shared_ptr<RewardItem> PremiumReward;
    bool IsRopeNeed = false;
    int BuoyValue = 0;
    int NextBuoyValue = 0;
    std::function<void()> ButtonClick;
    std::function<void()> PremiumButtonClick;
    engine::ReactiveProperty<bool> IsPremiumBuyed{false};
    int StarsCount = 0;
};
