#pragma once
// The host of the third flower event beside her fashion stage, which shows the
// event's week: the stage follows the weeks each time the building's idle
// animation is asked for, and the host is seen only in the first weeks. Her
// end plays the stage's end; she stays.

#include "Map/MapObjects/FlowerPers.h"

class Flower3Pers : public FlowerPers {
public:
    static constexpr const char* EndAnim = "end";

    std::string OfferType() const override { return "fw3"; }
    std::string AssetPath() const override { return "Offers/Flowers3/"; }
    std::string PersAssetName() const override { return "object_island_fs1_pers_miss_farm"; }
    std::string BuildingAssetName() const override { return "object_island_fashion_scene"; }
    std::string StepAssetName() const override { return {}; }
    std::string PersWalkAnim() const override { return "walk_1"; }
    std::string PersIdleAnim() const override { return "idle_1"; }
    std::string BuildingIdleAnim() const override { return "st_" + std::to_string(GetBuildingProgress()); }
    float BuildingAppearTime() const override { return 4.0f; }
    int PersMoveSpeed() const override { return 20; }
    bool BuildingIsRotated() const override { return true; }
    IsoCell PersIdlePosition() const override { return {33, 80}; }
    engine::Vector3 BuildingRelativePosition() const override { return {-1.07f, 1.3f, 0.0f}; }

    // The stage from 1 to 4; shows or hides the host by the week on the way.
    int GetBuildingProgress() const;
    engine::Promise<void> PlayEndAnim() override;
};
