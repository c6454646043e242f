#pragma once
// The postman who carries a level-up drop box onto the own farm, drops it on
// his one cell and walks off again.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"

#include <array>
#include <functional>

class DropBoxPostman : public MapObject {
public:
    enum class State { IN = 1, OUT = 3 };

    static constexpr std::array<IsoCell, 1> AVAILABLE_POSITIONS{IsoCell{22, 60}};
    static constexpr std::array<IsoCell, 2> OUT_POSITIONS{IsoCell{-3, 73}, IsoCell{21, 9}};
    static constexpr float SPEED_STAY = 5;
    static constexpr float SPEED_OUT = 10;

    State CurrentState = State::IN;

    bool CanMoveThrow() const override { return true; }
    void Init(IsoCell size, IsoObjectContainer* container) override;

    // Walks from a random exit to the drop cell and drops there; a walk that
    // finds no path leaves him standing and drops nothing.
    void ComeIn(std::function<void()> onComplete);
    // Goes out, then onComplete runs: the box lies where he stood.
    void StartDrop(const std::function<void()>& onComplete);
    void GoOut();
    bool Remove();
};
