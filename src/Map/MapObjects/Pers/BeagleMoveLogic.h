#pragma once
// The walk of the beagle dog; its own rules come with the beagle.

#include "Map/MapObjects/Pers/PlayerMoveLogic.h"

class BeagleMoveLogic : public PlayerMoveLogic {
public:
    using PlayerMoveLogic::PlayerMoveLogic;
};
