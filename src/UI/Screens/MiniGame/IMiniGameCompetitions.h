#pragma once
// One row of a mini-game room's competition list: the list orders its rows by
// Position and moves them from OldPosition.

#include "engine/core/Tween.h"

namespace engine {
class GameObject;
}

class IMiniGameCompetitions {
public:
    // Moves a row's anchored height to `y` over `time` seconds; none without a rectangle.
    static engine::Tween MoveAnchoredY(engine::GameObject& row, float y, float time);

    virtual ~IMiniGameCompetitions() = default;

    virtual void UpdatePosition(float y, float time) = 0;
    virtual float Position() const = 0;
    virtual float OldPosition() const = 0;
};
