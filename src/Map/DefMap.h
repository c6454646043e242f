#pragma once
// Every area that has no map kind of its own.

#include "Map/MapBase.h"

class DefMap : public MapBase {
public:
    bool IsEnabledForTutorController() const override { return false; }
    // The estates are shown by this map until they have a kind of their own.
    void CreateFactory() override;
};
