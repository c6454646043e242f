#pragma once
// The estate restorer's stroll: a random walker with his own walk and idle.

#include "IsoEngine/IsoRandomMovableLogic.h"

class RestorerPersMovableLogic : public IsoRandomMovableLogic {
public:
    using IsoRandomMovableLogic::IsoRandomMovableLogic;

    void SetFlip(bool flip) override;
    void SetMove(bool move) override;
};
