#pragma once
// Every area that has no map kind of its own.

#include "Map/MapBase.h"

class DefMap : public MapBase {
public:
    bool IsEnabledForTutorController() const override { return false; }
};
