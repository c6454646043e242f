#pragma once
// The host of the fifth flower event. Its end plays the building's last stage
// and walks the host back to where it came from, where it stays.

#include "Map/MapObjects/FlowerPers.h"

class Flower5Pers : public FlowerPers {
public:
    // The player's first offer of this edition, also once it has run out: the host stays until it is removed.
    std::shared_ptr<UserOfferFlowers> Offer() const override;
    static constexpr const char* BuildingEndAnim = "st_1-2";

    std::string OfferType() const override { return "fw5"; }
    std::string AssetPath() const override { return "Offers/Flowers5/"; }
    std::string PersAssetName() const override { return "object_pers"; }
    std::string BuildingAssetName() const override { return "object_building"; }
    std::string StepAssetName() const override { return {}; }
    int PersMoveSpeed() const override { return 20; }
    bool BuildingIsRotated() const override { return true; }
    IsoCell PersIdlePosition() const override { return {33, 80}; }
    engine::Vector3 BuildingRelativePosition() const override { return {-1.5f, -0.4f, 0.0f}; }

    engine::Promise<void> PlayEndAnim() override;
};
