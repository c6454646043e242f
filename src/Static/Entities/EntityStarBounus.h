#pragma once
// What one star of a production building gives: coins, experience, a change
// of contract times in percent (negative is faster) or entity levels.

#include "engine/json/Mapper.h"

struct EntityStarBounus {
    int Money1 = 0;
    int Exp = 0;
    int Speed = 0;
    int EntityLevel = 0;
};

ENGINE_JSON_RECORD(EntityStarBounus);
