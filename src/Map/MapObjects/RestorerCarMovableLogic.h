#pragma once
// The restorer's car: it faces its way by mirroring and plays its drive or
// idle on every change.

#include "IsoEngine/IsoMovableLogic.h"

class RestorerCarMovableLogic : public IsoMovableLogic {
public:
    using IsoMovableLogic::IsoMovableLogic;

    void SetFlip(bool flip) override;
    void SetMove(bool move) override;
};
