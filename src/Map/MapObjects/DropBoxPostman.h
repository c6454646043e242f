#pragma once
// The postman who carries a level-up drop box onto the own farm, drops it on
// his one cell and walks off again.

#include "IsoEngine/IsoCell.h"
#include "IsoEngine/PathFinder.h"
#include "Map/MapObject.h"

#include <array>
#include <functional>

class DropBoxPostman : public MapObject {
public:
    enum class State { IN = 1, OUT = 3 };

    // Names his placeholder entity.
    static constexpr const char* MODEL_ID = "pers_postman_drop_box";
    static constexpr std::array<IsoCell, 1> AVAILABLE_POSITIONS{IsoCell{22, 60}};
    static constexpr std::array<IsoCell, 2> OUT_POSITIONS{IsoCell{-3, 73}, IsoCell{21, 9}};
    static constexpr float SPEED_STAY = 5;
    static constexpr float SPEED_OUT = 10;

    State CurrentState = State::IN;

    bool CanMoveThrow() const override { return true; }
    void Init(IsoCell size, IsoObjectContainer* container) override;

    static constexpr const char* DROP_ANIMATION = "walk_3_drop";

    // Walks from a random exit to the drop cell and drops there.
    void ComeIn(std::function<void()> onComplete);
    // Drops the parcel; once the drop has played he goes out and onComplete
    // runs: the parcel lies where he stood.
    void StartDrop(std::function<void()> onComplete);
    void GoOut();
    bool Remove();
    bool CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const
    {
        return PathFinder::CanMove(object, from, to, diagonal);
    }
};
