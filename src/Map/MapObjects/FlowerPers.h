#pragma once
// The host of a running flower event on the own farm: a character standing
// beside the event's building, whose tap opens the event's window. The event's
// tutorial walks it in (the building appears when it arrives) and the event's
// end walks it out. This is the first event's flower girl, who leaves a flower
// on each new cell she walks over; the other events' hosts change her assets,
// cells, speeds and animations, and some her end.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

class AbstractAnimationController;
class UserOfferFlowers;

namespace engine {
class GameObject;
} // namespace engine

class FlowerPers : public MapObject {
public:
    static constexpr const char* BUILDING_NAME = "OfferFWBuilding";
    static constexpr const char* STEP_NAME = "OfferFWFlower";
    static constexpr const char* STEP_PATH = "Offers/Flowers/anims/prefab/";
    static constexpr int STEP_SORTING_ORDER = 99;

    bool NeedTileCheck() const override { return false; }
    bool CanMoveThrow() const override { return true; }
    bool CanPlaceOnTileType(TileBaseType /*tile*/) const override { return true; }
    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateContent() override;
    void OnClick() override;
    void PlaySoundOnClick() override;
    void OnChangeLocale() override;

    virtual std::string OfferType() const { return "fw"; }
    virtual std::string AssetPath() const { return "Offers/Flowers/anims/prefab/"; }
    virtual std::string PersAssetName() const { return "offer_fw_pers_flowergirl"; }
    virtual std::string BuildingAssetName() const { return "object_offer_fw_gazebo"; }
    // Empty for a host who leaves no flowers.
    virtual std::string StepAssetName() const { return "offer_fw_pers_flowers"; }
    virtual std::string PersWalkAnim() const { return "walk"; }
    virtual std::string PersIdleAnim() const { return "idle"; }
    virtual std::string BuildingAppearAnim() const { return "st_0-1"; }
    virtual std::string BuildingIdleAnim() const { return "st_1"; }
    virtual float BuildingAppearTime() const { return 0.0f; }
    virtual int PersMoveSpeed() const { return 30; }
    virtual bool BuildingIsRotated() const { return false; }
    virtual IsoCell PersStartPosition() const { return {38, 81}; }
    virtual IsoCell PersIdlePosition() const { return {33, 81}; }
    virtual engine::Vector3 BuildingRelativePosition() const { return {-0.5f, 0.5f, 0.0f}; }

    // The player's running offer of this host's event; none without it (the later editions: see theirs).
    virtual std::shared_ptr<UserOfferFlowers> Offer() const;

    // The walk in of the event's tutorial; resolved once the building has appeared.
    virtual engine::Promise<void> StartTutorAnim(std::function<void()> onUpdateCallback);
    // The event's end; resolved when it has played.
    virtual engine::Promise<void> PlayEndAnim();
    virtual void SetIdle(bool byTutorAnim);
    // Rejected when the building is missing.
    virtual engine::Promise<void> ShowHideBuilding(bool val, bool byTutorAnim);

    // The event's building once it has loaded.
    engine::GameObject* Building() const { return _building.Get(); }
    // What plays the building's animations; tests may put a recorder in its place.
    engine::Handle<AbstractAnimationController> BuildingAnimation;

protected:
    // Resolved once the building exists.
    engine::Promise<void> BuildingLoaded() const { return _buildingPromise; }
    // Rejected when there is no building to play on.
    engine::Promise<void> PlayOnBuilding(const std::string& animation, bool loop);
    engine::Promise<void> PlayPers(const std::string& animation, bool loop);
    // Shows or hides the host's own look (not the building).
    void ShowPers(bool value);
    engine::Promise<void> MoveCamera(IsoCell cell, float zoom);
    // Walks by path finding; rejected with "NO_PATH" when there is none.
    engine::Promise<void> WalkTo(IsoCell cell);
    // The walker follows the frames with the callback and leaves flowers on new cells.
    void InstallWalkCallbacks(std::function<void()> onUpdateCallback);
    void ClearUpdateCallback();
    void PlaceBuilding(engine::Vector3 localPosition);
    // The start of a kind's own end: taps are ignored and the camera comes close to the host.
    engine::Promise<void> FocusForEnd();
    // Once the building exists: plays the animation once, then hides the building.
    engine::Promise<void> PlayAndHideBuilding(const std::string& animation);

private:
    void OnLookLoaded();
    void CreateBuilding();
    void OnBuildingArrived(engine::GameObject* building, const std::string& path);
    // A labelled block where the building's art is missing.
    engine::GameObject& BuildingPlaceholder();
    void OnStep();
    void CreateFlowerStep(IsoCell cell);

    engine::Handle<engine::GameObject> _building;
    engine::Promise<void> _buildingPromise;
    bool _buildingLoading = false;
    IsoCell _lastFootPrint{0, 0};
};
