#pragma once
// The host of the fourth flower event: a date's scene whose stage is the
// number of completed weeks, with a chapter's transition that the event's
// tutorial plays under the camera. Its end plays the scene's end; the host stays.

#include "Map/MapObjects/FlowerPers.h"

class Flower4Pers : public FlowerPers {
public:
    // The player's first offer of this edition, also once it has run out: the host stays until it is removed.
    std::shared_ptr<UserOfferFlowers> Offer() const override;
    static constexpr const char* ANIM_PREF = "st_";
    static constexpr const char* EndAnim = "end";
    static constexpr IsoCell CameraPosition{34, 80};
    static constexpr int MAX_STAGE = 4;

    std::string OfferType() const override { return "fw4"; }
    std::string AssetPath() const override { return "Offers/Flowers4/"; }
    std::string PersAssetName() const override { return "object_perfect_date_pers"; }
    std::string BuildingAssetName() const override { return "perfect_date_cutcene"; }
    std::string StepAssetName() const override { return {}; }
    std::string BuildingIdleAnim() const override { return ANIM_PREF + std::to_string(GetBuildingProgress()); }
    int PersMoveSpeed() const override { return 20; }
    bool BuildingIsRotated() const override { return true; }
    IsoCell PersIdlePosition() const override { return {33, 80}; }
    engine::Vector3 BuildingRelativePosition() const override { return {-1.0f, 1.0f, 0.0f}; }

    // Completed weeks plus one, from 1 to 4.
    int GetBuildingProgress() const;
    // Input is locked under the asset path until the chapter's idle has started, or a step failed.
    engine::Promise<void> PlayAnimByChapter(int chapter);
    engine::Promise<void> PlayEndAnim() override;
};
