#pragma once
// An endless idle-and-wander loop: at each attempt the walker idles for a
// random while or steps to a free neighbour, keeping its direction when it
// can. Off screen it only idles unless MoveWhenInvisible.

#include "IsoEngine/IsoMovableLogic.h"

#include "engine/core/Sequence.h"

#include <functional>
#include <vector>

class IsoRandomMovableLogic : public IsoMovableLogic {
public:
    IsoRandomMovableLogic(float speed, bool diagonal);

    float ChangeDirectionProbability = 0.2f;
    float StayProbability = 0.9f;
    // Seconds of real time.
    float StayTimeMin = 1.0f;
    float StayTimeMax = 10.0f;
    bool MoveWhenInvisible = false;
    // Uniform in [0, 1); tests make it predictable.
    std::function<float()> Random;

    virtual bool IsRandomMoving() const { return isRandomMoving; }
    virtual void SetIsRandomMoving(bool value);
    // One attempt of the loop; false while the loop is off.
    virtual bool RandomMove();
    void Destroy() override;

protected:
    void PlayStayIdle(std::function<void()> callback);
    // Walkers that keep off some cells take those moves out.
    virtual void RemoveForbiddenMoves(std::vector<IsoCell>& /*moves*/) const {}
    // Steps by the chosen move, then calls `again`.
    virtual void MakeMove(IsoCell move, std::function<void()> again);

private:
    std::vector<IsoCell> Candidates() const;
    IsoCell Choose(std::vector<IsoCell> candidates) const;
    int RandomIndex(std::size_t count) const;

    bool isRandomMoving = false;
    engine::Sequence stayTween;
};
