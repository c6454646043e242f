#pragma once
// Movement of a vehicle on the roads: its facing and moving state become the
// animation booleans "flip", "move" and "down" of its art, so the art turns
// and rolls instead of being mirrored.

#include "IsoEngine/IsoMovableLogic.h"

#include <string_view>

class CarMovableLogic : public IsoMovableLogic {
public:
    using IsoMovableLogic::IsoMovableLogic;

    void SetFlip(bool flip) override { SetBoolean("flip", flip); }
    void SetMove(bool move) override { SetBoolean("move", move); }
    void SetDown(bool down) override { SetBoolean("down", down); }

protected:
    // Nothing while the object has no animated art.
    void SetBoolean(std::string_view parameter, bool value) const;
};
