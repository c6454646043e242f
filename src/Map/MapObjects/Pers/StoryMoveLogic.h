#pragma once
// The walk of a character on a story island or the party map. It aims next
// to an object at the free cells of the first ring around the object's inside
// area that has any (looking at most four rings out), nearest first.

#include "Map/MapObjects/Pers/PlayerMoveLogic.h"

#include <vector>

class StoryMoveLogic : public PlayerMoveLogic {
public:
    static constexpr int MAX_WAVE_STEP = 3;

    using PlayerMoveLogic::PlayerMoveLogic;

    std::vector<IsoCell> GetNearAvailablePositionsByTarget(const IsoObject& target) const override;
};
