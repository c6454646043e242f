/*
 * Supplies the fw2 event's names, places and speed to FlowerPers through overrides, with no state
 * of its own.
 */
#pragma once
// The host of the second flower event: an engineer beside his castle.

#include "Map/MapObjects/FlowerPers.h"

class Flower2Pers : public FlowerPers {
public:
    std::string OfferType() const override { return "fw2"; }
    std::string AssetPath() const override { return "Offers/Flowers2/"; }
    std::string PersAssetName() const override { return "object_island_pers_engineer"; }
    std::string BuildingAssetName() const override { return "object_island_castle"; }
    std::string StepAssetName() const override { return {}; }
    int PersMoveSpeed() const override { return 20; }
    // Flower3Pers returns the same cell from its own override, so a change here does not move that
    // host.
    IsoCell PersIdlePosition() const override { return {33, 80}; }
    engine::Vector3 BuildingRelativePosition() const override { return {-1.2f, 0.3f, 0.0f}; }
};
