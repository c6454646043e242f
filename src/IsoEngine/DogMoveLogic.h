#pragma once
// Movement of a collector animal that walks out to a target and home again:
// a fixed speed, mirrored art by direction, and the walk animation chosen by
// direction and load while it heads somewhere. The animal tells the logic
// whether it is heading out or home and whether it carries its load.

#include "IsoEngine/IsoMovableLogic.h"

#include <functional>

namespace engine {
class GameObject;
}

class DogMoveLogic : public IsoMovableLogic {
public:
    static constexpr float SPEED = 12.0f;

    explicit DogMoveLogic(bool diagonal = false) : IsoMovableLogic(SPEED, diagonal) {}

    // Heading home or to the target; the walk animations play only then.
    std::function<bool()> IsHeading;
    // Carrying the load ("out" animations) or not ("in").
    std::function<bool()> IsLoaded;

    void SetIsoObject(IsoObject* isoObject) override;
    // The mirroring follows the facing, whatever the base asks.
    void SetFlip(bool flip) override;
    void UpdateContentByDirection(int newDirection) override;
    // A step that stops short of the point, then the node on the sub-point's
    // position when one is given. A cancelled step rejects with its error.
    engine::Promise<void> MoveToPointPromise(IsoCell point, const engine::GameObject* subPoint = nullptr);

    // The walk animation for a facing: "b" toward +x or +y, "f" otherwise.
    static const char* WalkAnimation(int direction, bool loaded);

protected:
    bool initialMinus = false;
};
