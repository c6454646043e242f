#pragma once
// The walk of a character on a story island or the party map.

#include "Map/MapObjects/Pers/PlayerMoveLogic.h"

class StoryMoveLogic : public PlayerMoveLogic {
public:
    using PlayerMoveLogic::PlayerMoveLogic;
};
