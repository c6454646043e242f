#pragma once
// The growth panel over a field with a running crop: its timer, the premium
// speed-up, and the watering can. A tap on the can waters this field; a drag
// that has left the panel's vicinity waters every running field the finger
// passes over, each once, and the panel closes when the drag ends.

#include "UI/Floating/IsoObjectHoverController.h"
#include "UI/Panels/UiPanelBase.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>

class DragItemButton;
class EntitySpeedupHouse;
class MapObjectField;
class MapObjectProductionAbstract;
class UserMapObjectProduction;
class UserMapObjectSpeedUpHouse;

namespace engine {
class Image;
class Text;
} // namespace engine

class FieldProcessPanelNew : public UiPanelBase {
public:
    using FieldHover = IsoObjectHoverController<MapObjectField>;

    static constexpr float TIMER_INTERVAL = 0.5f;
    // Screen widths the finger must move before the can waters what it passes.
    static constexpr float VICINITY = 0.075f;

    // Set on the template.
    engine::Handle<engine::GameObject> bubbleContainer;
    engine::Handle<engine::GameObject> wateringContainer;
    engine::Handle<engine::GameObject> wateringArrow;
    engine::Handle<engine::Text> fieldName;
    engine::Handle<engine::Text> fieldLifeTimerText;
    engine::Handle<engine::Text> growTimerText;
    engine::Handle<engine::Text> resultContractName;
    engine::Handle<engine::Text> buffValue;
    engine::Handle<engine::Text> resultContractCountText;
    engine::Handle<engine::Image> resultContractImage;
    engine::Handle<engine::Image> wateringBackground;
    engine::Handle<DragItemButton> wateringDragItem;
    engine::Handle<engine::GameObject> _boostFreeAlarm;
    engine::Handle<engine::GameObject> _boostAdAlarm;

    FieldHover* FieldHoverController() const { return _fieldHoverController.get(); }
    bool CanBoost() const { return _canBoost; }

    using UiPanelBase::Init;
    // Throws std::invalid_argument for an object that is not a production with a model.
    engine::GameObject& Init(::MapObject* obj) override;
    void PlaySoundSpeedUp();

protected:
    void OnDestroy() override;

private:
    UserMapObjectProduction* Production() const;
    void WatchWateringCan();
    void OnLeftVicinity(bool left);
    void OnDragging(bool dragging);
    void ShowConstants();
    void SetupWatering();
    std::optional<int> WateringCount();
    void ShowWateringText(int n);
    void ShowBoostAlarm();
    void Refresh();
    void ShowUseTimer(const UserMapObjectProduction& model);
    void StartBoosting();
    void BoostByTap();
    void Boost(MapObjectProductionAbstract* obj, bool allowBuy);
    static bool CanBeBoosted(const MapObjectProductionAbstract& obj);
    void DisposeHoverControllers();

    int _lastWatering = -1;
    bool _wasWatered = false;
    bool _canBoost = false;
    bool _watching = false;
    engine::ReactiveProperty<bool> _leftVicinity{false};
    engine::Handle<MapObjectField> _field;
    std::unique_ptr<FieldHover> _fieldHoverController;
    engine::Disposable _updateTimer;
    engine::Handle<MapObjectProductionAbstract> _production;
    std::shared_ptr<UserMapObjectSpeedUpHouse> _speedUpHouse;
    std::shared_ptr<EntitySpeedupHouse> _speedUpHouseEntity;
    engine::Disposable hoveredOverTargetSubscription;
    engine::CompositeDisposable _canWatch;
    engine::Disposable _tap;
};
