#pragma once
// The lottery postman: while the current player's lottery holds a prize he
// comes in from the edge of the own farm, waits on one of his two cells and
// walks off once the prize is gone.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"

#include <array>

class Postman : public MapObject {
public:
    enum class State { IN = 1, STAY = 2, OUT = 3 };

    static constexpr std::array<IsoCell, 2> AVAILABLE_POSITIONS{IsoCell{22, 62}, IsoCell{22, 61}};
    static constexpr std::array<IsoCell, 2> OUT_POSITIONS{IsoCell{-3, 73}, IsoCell{21, 9}};
    static constexpr float SPEED_STAY = 5;
    static constexpr float SPEED_OUT = 10;

    State CurrentState = State::IN;

    bool CanMoveThrow() const override { return true; }
    void Init(IsoCell size, IsoObjectContainer* container) override;
    void PlaySoundOnClick() override;

    // Walks from a random exit to a random waiting cell; a walk that finds no
    // path leaves him where he stands.
    void ComeIn();
    void StayOnRandomPosition();
    void StartStaying();
    // Walks to a random exit and leaves the map there.
    void GoOut();
    bool Remove();
    // While he waits no step is allowed, so he never leaves his cell.
    bool CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const;
};
