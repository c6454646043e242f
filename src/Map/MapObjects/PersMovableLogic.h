#pragma once
// The walk of the farm's visitors: the engine's random walker that idles half
// of the time, mirrors the art against the heading and plays "walk_1" while
// it moves and "stay_1" while it stands. Its walks to a cell never strand a
// visitor: without a path it is put on the cell, so what follows the walk runs.

#include "IsoEngine/IsoRandomMovableLogic.h"

#include "engine/core/Promise.h"

#include <string>

class PersMovableLogic : public IsoRandomMovableLogic {
public:
    static constexpr float STAY_PROBABILITY = 0.5f;
    static constexpr const char* WALK = "walk_1";
    static constexpr const char* STAY = "stay_1";

    PersMovableLogic(float speed, bool diagonal);

    void SetFlip(bool flip) override;
    void SetMove(bool move) override;

    // Walks by the path finder; a cell no path reaches is taken at once.
    engine::Promise<void> FindPathAndMoveOrPut(IsoCell toPoint);

protected:
    // Loops the animation unless it already plays.
    void PlayLooped(const std::string& animation) const;
};
