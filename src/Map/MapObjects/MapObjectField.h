#pragma once
// A crop field on the farm: shows the crop of its one slot growing through its
// stages, opens the planting or the growth panel when tapped, plays the
// planting and harvest animations, and goes away once its use time has run out.

#include "Events/UserEvents.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>

class FieldAnimationController;

class MapObjectField : public MapObjectProductionAbstract {
public:
    using CropVisual = engine::Handle<FieldAnimationController>;

    static constexpr float TIMER_INTERVAL = 1.0f;

    std::optional<engine::Promise<void>> CollectingPromise;

    bool IsCollecting() const { return CollectingPromise.has_value() && CollectingPromise->IsPending(); }
    bool HaveContract() const { return GetCompleteOrActiveSlot() != nullptr; }
    bool IsFunctional() const override { return true; }

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override { OnClick(0); }
    // Above 0, `needPage` opens the planting panel on that page.
    void OnClick(int needPage);
    bool RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot) override;
    bool CollectContract(UserMapObjectSlot* slot) override;
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    // Shows the growth of the current crop.
    void UpdateState() override;

    virtual void PlayStart();
    virtual void PlayCollect();
    // Removes the crop visual and forgets its contract and its load.
    virtual void DestroyContractContent();

    // The crop visual of the current slot, loaded once per contract and shared
    // by every caller while the load runs or holds.
    engine::Promise<CropVisual> RefreshContractContent();
    UserMapObjectSlot* GetCompleteOrActiveSlot() const;
    // Removes an emptied field whose use time has run out.
    void UpdateEndTimer();

    // The player's animal-food offer that sells this field's speed-up item, kept while it runs.
    std::shared_ptr<UserOfferBuyAnimalFood> OfferFieldBoost;
    void CheckOfferFieldBoost();
    void OnOfferAnimalUpdate(const UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>& event);
    void UpdateAfterContent() override;

protected:
    void OnDestroy() override;

private:
    bool IsOwnMap() const;
    bool IsUsedUp() const;
    void LoadCropVisual(engine::Promise<CropVisual> loading);
    void OnCropVisualLoaded(engine::Promise<CropVisual> loading, const CropVisual& visual, const std::string& path);
    void ShowProgress(int progress) const;

    CropVisual _currentActiveContent;
    std::shared_ptr<const ::Contract> _currentActiveContract;
    std::optional<engine::Promise<CropVisual>> _contractContentPromise;
    engine::Disposable _growthTimer;
    engine::Disposable _endUseTimer;
    bool _offerListening = false;
};
