#pragma once
// The second estate's postman on the own farm, through whom the player fills
// the estate's orders. His state follows the postman record: he walks to and
// fro while an order waits (showing what it lacks) or its reward waits,
// sleeps under a zzz while he rests, and stands still while one of his panels
// is open or a command waits for its answer. A tap opens the order or rest
// panel, or starts the reward scene.

#include "IsoEngine/IsoCell.h"
#include "Map/MapObject.h"
#include "UI/Floating/PanelType.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string_view>
#include <vector>

class EstatePostmanAlarmPanel;
class EstatePostmanAlarmPanelOrderItemsQueue;
class EstatePostmanMovableLogic;
class EstatePostmanOrderReward;
class EstatePostmanZzzPanel;
class UiPanelBase;
struct ItemCount;
struct ServerEstate2Order;

class MapObjectEstatePostman : public MapObject {
public:
    static constexpr const char* MODEL_ID = "pers_postman_estate";
    static constexpr const char* ASSET = "Entities/pers_postman_estate";
    static constexpr IsoCell DEFAULT_POSITION{24, 65};
    static constexpr float SPEED = 10;
    static constexpr float STAY_PROBABILITY = 0.5f;

    enum class States { None = 0, Available = 1, CoolDown = 2, Working = 3, TakeReward = 4 };

    MapObjectEstatePostman();
    ~MapObjectEstatePostman() override;

    static std::string_view NameOf(States state);

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateContent() override { CreateContent(ASSET); }
    // Not passed on to the base map object or its components.
    void OnClick() override;

    // The current player's postman record; none before the player has one.
    const ServerEstate2Order* PostmanOrder() const;
    // No scene blocks taps and no command waits for its answer.
    bool CanClick() const;
    States State() const { return _state; }
    // One of his panels is open.
    bool IsBusy() const;
    EstatePostmanMovableLogic* PostmanMovableLogic() const { return _postmanMovableLogic; }
    EstatePostmanAlarmPanel& AlarmPanel() const { return *_alarmPanel; }
    EstatePostmanAlarmPanelOrderItemsQueue& AlarmPanelItemsQueue() const { return *_alarmPanelItemsQueue; }
    EstatePostmanOrderReward& OrderReward() const { return *_orderReward; }
    EstatePostmanZzzPanel& ZzzPanel() const { return *_zzzPanel; }

    // Recomputes the state and applies it when it changed.
    void UpdatePostmanState();
    // Shows what the state asks for, without taking it as the postman's state.
    void UpdatePostmanByState(States state);
    // Starts the wanted-items queue after the delay, while an order can be served.
    void ShowOrderItemsAlarmPanelWithDelay(float delay);
    // The camera flies to him at the standard zoom; resolved on arrival.
    engine::Promise<void> GetFocused(float time);

protected:
    void OnDestroy() override;

private:
    States StateCalculate() const;
    void UpdatePostmanTimerWait();
    void StartOrderTimerWait();
    void HideAlarms();
    void OpenOrderPanel();
    void OpenCooldownPanel();
    void OpenCancelPanel();
    void OnOrderSuccess(const std::vector<ItemCount>& rewards);
    void OnSpeedUpAction();
    // Closes his other panels, opens the one of the type into `slot` and
    // forgets it there when it closes.
    UiPanelBase* OpenPanel(PanelType type, engine::Handle<UiPanelBase>& slot);
    void CloseAllPanels();

    std::unique_ptr<EstatePostmanAlarmPanel> _alarmPanel;
    std::unique_ptr<EstatePostmanZzzPanel> _zzzPanel;
    std::unique_ptr<EstatePostmanOrderReward> _orderReward;
    std::unique_ptr<EstatePostmanAlarmPanelOrderItemsQueue> _alarmPanelItemsQueue;
    engine::Disposable _orderTimerWait;
    engine::Disposable _showAlarmPanelDelayTimer;
    engine::Disposable _orderUpdated;
    EstatePostmanMovableLogic* _postmanMovableLogic = nullptr;
    engine::Handle<UiPanelBase> _orderPanel;
    engine::Handle<UiPanelBase> _cancelPanel;
    engine::Handle<UiPanelBase> _cooldownPanel;
    States _state = States::None;
};
