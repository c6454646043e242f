#pragma once
// A production building on the farm: runs and collects contracts through its
// model, shows whether it works (a separate work child, a simple scale tween,
// or its main animation paused while idle), puts a sleep bubble over an idle
// building at home, and on a tap collects what is ready or opens its panel.
// The look is refreshed once a second, and only when the working or the
// finished flag changed.

#include "Events/UserEvents.h"
#include "Map/MapObjectPanels.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class AbstractAnimationController;
class Contract;

namespace engine {
class GameObject;
}

class MapObjectProduction : public MapObjectProductionAbstract {
public:
    static constexpr std::string_view WORK_ANIMATION = "work";
    static constexpr std::string_view LUX_PATTERN = "lux_";
    static constexpr std::string_view WORK_OBJECT = "work";
    static constexpr std::string_view IDLE_OBJECT = "idle";
    static constexpr std::string_view IDLE_FLOWER_OBJECT = "idle_flower";
    static constexpr std::string_view FROM_POINT = "contr_from";
    static constexpr std::string_view TO_POINT = "contr_to";
    static constexpr std::string_view CLOSE_SCREEN_KEY = "CollectContract ";

    // Local positions of the bones where contracts enter and products leave.
    engine::Vector2 ContractsFromPoint{};
    engine::Vector2 ContractsToPoint{};
    MapObjectPanels::Panel zzzIcon;
    bool zzzIconCreating = false;

    bool IsFunctional() const override { return true; }
    // A started contract also tells the player's buffs, which may show their boost.
    bool RunContract(std::shared_ptr<::Contract> contract, UserMapObjectSlot* slot) override;
    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override { OnClick(0); }
    // The finished-contract icons over the building, spawned once.
    void SetupPanels() override;
    void UpdateAfterContent() override;
    void PlaySoundOnClick() override;

    virtual bool NeedSleepIcon() const;
    virtual engine::Vector3 GetWorldContractsFromPointWithRotation() const;
    virtual engine::Vector3 GetWorldContractsToPointWithRotation() const;
    virtual bool NeedDrawProduction() const { return true; }
    // Ready contracts shown as icons over the building: only animal houses have any.
    virtual std::int32_t ReadyContractsCount() const { return 0; }
    // The contract whose ready runs those icons show; none for other buildings.
    virtual std::shared_ptr<const Contract> ReadyContract() const { return nullptr; }
    virtual void OpenProductionPanel();
    virtual void OpenProductionPanel(int needPage);
    // Collects what is ready, or opens the production panel (on `needPage` above 0).
    virtual void OnClick(int needPage);
    // The content has, or had, a "work" child.
    virtual bool IsOptimizedContent() const;
    virtual bool IsSimpleAnimation() const;
    // Redraws the work or idle look when the flags changed since the last tick.
    virtual void OnTimerProduction();

    // The building's world position plus the point, mirrored when rotated.
    engine::Vector2 LocalPointToWorldWithRotation(engine::Vector2 point) const;
    // Shows the "lux_" children exactly for a luxury building and forces a redraw.
    void UpdateLuxeryState();
    // 0 not drawn since the content changed, 1 idle, 2 working.
    int DrawnState() const { return _state; }

    // The player's animal-food offer that sells this building's speed-up item,
    // kept while it runs; the production view marks its boost button with it.
    std::shared_ptr<UserOfferBuyAnimalFood> OfferProductionBoost;
    void CheckOfferProductionBoost();
    void OnOfferAnimalUpdate(const UserEvents::UserOfferUpdated<UserOfferBuyAnimalFood>& event);

protected:
    // Starts listening for the animal-food offers.
    void Start() override;
    void OnDestroy() override;
    void DestroySleepIcon();

private:
    // All three stars of the building's entity.
    bool IsLuxery() const;
    bool IsOwnMap() const;
    void CollectFinished();
    void OpenNotEnoughSpace() const;
    void FindWorkAndIdleChildren();
    void ReadContractPoints();
    void ShowWorking(bool luxury);
    void ShowIdle(bool luxury);
    void SpawnSleepIcon();
    void KillWorkTween();
    engine::Sequence CreateSimpleWorkTween();

    int _state = 0;
    engine::Handle<engine::GameObject> _workObject;
    engine::Handle<engine::GameObject> _idleObject;
    engine::Handle<engine::GameObject> _idleFlowerObject;
    engine::Handle<AbstractAnimationController> _workAnimationController;
    bool _isWorking = false;
    engine::Sequence _workingTween;
    bool _hadCompletedContracts = false;
    bool _wasWorkObject = false;
    engine::Disposable _productionTimer;
    bool _offerListening = false;
};
