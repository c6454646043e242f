#pragma once
// One fuel contract slot of the lobby's fuel tab: the farm items it takes and
// the fuel it gives, or, while it cools down, its timer and a crystal
// speed-up. The two sides cross-fade when the slot's state changes.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

class BasicButton;
class ButtonTextIcon;
class Item;
class ItemCountView;
class SubmarineMainWindow;
class UserMiniGameBarigaSlot;

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

class SubmarineFuelTicketItem : public engine::Component {
public:
    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_PROCESSING = 1;
    static constexpr float FADE_TIME = 0.3f;
    static constexpr float AFTER_START_WAIT = 0.5f;
    static constexpr const char* SPEED_UP_REF = "diamonds_submarine_fuel_speed";
    static constexpr const char* NEED_TEMPLATE_PATH = "Windows/SubmarineUpgradePartView";
    static constexpr int NEED_HINT_WIDTH = 450;

    using SlotAction = std::function<engine::Promise<void>(const std::shared_ptr<UserMiniGameBarigaSlot>&)>;

    void Init(SubmarineMainWindow* window, std::shared_ptr<UserMiniGameBarigaSlot> slot, SlotAction onStartContract,
        SlotAction onSpeedUpContract);
    void OnTimer();
    // Redraws the needs and the fuel unless a start is running.
    void OnContractUpdated();
    void UpdateState();
    void CheckButtonFilter();
    void OnStartClick();
    void OnSpeedUpClick();

    int State() const { return _curState; }
    std::int64_t GetTimeLeft() const;

    engine::Handle<ButtonTextIcon> btnStart;
    engine::Handle<ButtonTextIcon> btnSpeedup;
    engine::Handle<engine::GameObject> itemsContainer;
    engine::Handle<engine::Text> timerDescText;
    engine::Handle<engine::Text> timerText;
    engine::Handle<ItemCountView> fuelItemCount;
    engine::Handle<engine::GameObject> timerContainer;
    // The two sides faded into each other: the exchange and the timer.
    engine::Handle<engine::CanvasGroup> exchangeSide;
    engine::Handle<engine::CanvasGroup> timerSide;
    engine::Handle<BasicButton> ownButton;

    std::shared_ptr<UserMiniGameBarigaSlot> UserFuelSlot;
    bool lockCheckItems = false;

protected:
    void OnDestroy() override;

private:
    void DrawNeedsAndFuel();
    static void SetupNeedHint(engine::GameObject& view, const std::shared_ptr<Item>& item);
    void DrawSpeedUpPrice();
    void ShowState(bool animate);

    int _curState = STATE_NONE;
    int _wasSpeedUp = -1;
    SubmarineMainWindow* _window = nullptr;
    SlotAction _onStartContract;
    SlotAction _onSpeedUpContract;
    engine::Tween _fadeIn;
    engine::Tween _fadeOut;
    engine::CompositeDisposable _clicks;
};
