#pragma once
// The host of the new-year flower event: a driver with his sleigh, which
// flies in, lands beside the farm, and at the event's end takes off and
// flies away; the driver stays where it flew to until the offer goes.

#include "Map/MapObjects/FlowerPers.h"

#include <optional>

class Flower6Pers : public FlowerPers {
public:
    // The player's first offer of this edition, also once it has run out: the host stays until it is removed.
    std::shared_ptr<UserOfferFlowers> Offer() const override;
    static constexpr const char* BuildingEndAnim = "takeoff";
    static constexpr const char* BuildingPreAppearAnim = "fly";
    static constexpr engine::Vector3 BuildingStartPosition{0.05f, 0.85f, 0.0f};
    static constexpr IsoCell PersEndPosition{35, 80};
    static constexpr IsoCell PersExitPosition{19, 80};
    static constexpr int FLYING_SORTING_ORDER = 105;

    std::string OfferType() const override { return "fw_ny"; }
    std::string AssetPath() const override { return "Offers/Flowers6_NY/"; }
    std::string PersAssetName() const override { return "object_island_ny21_santa_stay"; }
    std::string BuildingAssetName() const override { return "object_island_ny21_sleig"; }
    std::string StepAssetName() const override { return {}; }
    std::string BuildingAppearAnim() const override { return "landing"; }
    std::string BuildingIdleAnim() const override { return "happy1"; }
    float BuildingAppearTime() const override { return 1.7f; }
    int PersMoveSpeed() const override { return 40; }
    bool BuildingIsRotated() const override { return true; }
    IsoCell PersStartPosition() const override { return {40, 80}; }
    IsoCell PersIdlePosition() const override { return {35, 79}; }
    engine::Vector3 BuildingRelativePosition() const override { return {0.55f, 1.1f, 0.0f}; }

    // As every host, and the sleigh may pass over other objects.
    void Init(IsoCell size, IsoObjectContainer* container) override;
    engine::Promise<void> StartTutorAnim(std::function<void()> onUpdateCallback) override;
    engine::Promise<void> PlayEndAnim() override;
    void SetIdle(bool byTutorAnim) override;
    engine::Promise<void> ShowHideBuilding(bool val, bool byTutorAnim) override;

private:
    // Above the map's objects while the sleigh flies; the own order is kept for the landing.
    void RaiseOverMap();
    void Fly();
    void StandIdle();

    // The driver's own order while the sleigh flies.
    std::optional<int> _ownSortingOrder;
};
