#pragma once
// The scene object of an estate map: a location object whose art has a
// uniform scale of its own, kept over every state change. A tap neither lifts
// it as a selection nor makes a sound.

#include "Map/MapObjects/MapObjectLocation.h"

class MapObjectEstate : public MapObjectLocation {
public:
    static constexpr const char* HELICOPTER_MODEL_ID = "estate_helicopter";

    float Scale = 1.0f;

    void OnSelect() override {}
    void PlaySoundOnClick() override {}
    // The base's state, then the kept scale again.
    void UpdateState() override;
    // A scale of 1 changes nothing and 0 only applies the kept one again. The
    // helicopter's art scales itself: its Scale follows the art.
    void UpdateContentScale(float newScale);
};
