#pragma once
// The extra reward of an achievement rank for watching an advert, with the
// text that offers it.

#include "engine/json/Mapper.h"

#include <memory>
#include <string>
#include <vector>

class Drop;

struct AchievementRankAdvert {
    // None when the catalogue lacks the drop.
    std::shared_ptr<Drop> Reward() const;

    int rewardDrop = 0;
    std::string TranslKey;
    std::vector<std::string> TranslArgs;
};

ENGINE_JSON_RECORD(AchievementRankAdvert);
