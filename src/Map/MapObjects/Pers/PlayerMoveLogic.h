#pragma once
// The walk of a character: a random walker without diagonals that steps at
// its walk speed and may run (RunSpeed) when told, and plays named
// animations through its object's animation queue.

#include "IsoEngine/IsoRandomMovableLogic.h"
#include "Map/Components/MapObjectAnimQueueComponent.h"

#include "engine/core/Promise.h"

#include <string>

class PlayerMoveLogic : public IsoRandomMovableLogic {
public:
    static constexpr const char* DEF_STAY_ANIM = MapObjectAnimQueueComponent::DEF_STAY_ANIM;

    PlayerMoveLogic(float speed, float runSpeed);

    float WalkSpeed;
    float RunSpeed;

    // Null when the walker is no map object.
    MapObjectAnimQueueComponent* AnimQueue() const;
    // Resolves when the animation has played; the idle follows.
    engine::Promise<void> PlayAnim(const std::string& name, bool loop);
    // The idle played while the walker stands.
    virtual std::string StayAnim() const { return DEF_STAY_ANIM; }
    // The walk played in a loop while the walker moves; none keeps the art as it is.
    virtual std::string GetWalkAnim() const { return {}; }
    // Walking plays the walk in a loop, standing the idle.
    void SetMove(bool moving) override;

protected:
    // Random steps are walked, whatever speed the last walk had.
    void MakeMove(IsoCell move, std::function<void()> again) override;

private:
    // The animation last started by SetMove, so a walk goes on over its steps.
    std::string _moveAnim;
};
