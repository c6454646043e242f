#pragma once
// One card of the car-orders board: an empty slot, an order that can be
// worked on (its coins, experience, farmer-pass tokens, kind and a tick when
// it can be sent now) or an order that waits (its countdown). A tap on a card
// that holds an order selects it; a time-limited order near its end blinks
// its border when the board opens.

#include "engine/core/Color.h"
#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Animator;
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class ItemCountView;
class UserCarOrder;

class BoardOrderView : public engine::Component {
public:
    enum class OrderState { None = 0, Waiting = 1, Active = 2 };
    enum class ColorState { None = 0, FP = 1, TrainingBase = 2, Ads = 3, Free = 4, LimitTime = 5 };

    static constexpr const char* SILUET_ICON_PATH = "img/orders_board/";

    // White for None and any value outside the table.
    static engine::Color GetColorForState(ColorState state);

    // None for an empty card.
    std::shared_ptr<UserCarOrder> Order;
    // The card is selected.
    engine::ReactiveProperty<bool> Active{false};

    // Set on the template.
    engine::Color inactivePin{0.75f, 0.75f, 0.75f, 1};
    engine::Color activePin{1, 1, 1, 1};
    engine::Handle<BasicButton> selectButton;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::GameObject> activePanel;
    engine::Handle<engine::Image> pinActive;
    engine::Handle<engine::GameObject> activeSelected;
    engine::Handle<engine::Image> timeAlarmBorder;
    engine::Handle<ItemCountView> goldCount;
    engine::Handle<ItemCountView> expCount;
    engine::Handle<ItemCountView> FpCount;
    engine::Handle<engine::Image> siluetImage;
    engine::Handle<engine::GameObject> galka;
    engine::Handle<engine::Image> Back;
    engine::Handle<engine::Image> WaitingBack;
    engine::Handle<engine::Image> BackPattern;
    engine::Handle<engine::GameObject> waitingPanel;
    engine::Handle<engine::Image> pinWaiting;
    engine::Handle<engine::GameObject> waitingSelected;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::GameObject> emptyPanel;

    // `showFP` false keeps the tokens at 0 while they still fly in; `onInit`
    // lets the order refresh its advert flag (the board's first fill).
    void Init(std::shared_ptr<UserCarOrder> order, bool showFP, bool onInit);
    void RefreshOrder();
    void RedrawOrder();
    void SetState(OrderState state);
    void RefreshTimer();
    void UpdateGalka();
    // A time-limited order near its end blinks its border three times.
    void CheckTimeOrder();
    void KillPing();
    void DrawSiluet();
    // The order is of a kind with an extra prize: neither ordinary nor farmer-pass.
    bool HaveAdditionalPrize() const;

    const std::optional<OrderState>& State() const { return _lastState; }
    bool ShowFP() const { return showFP; }
    void SetShowFP(bool value) { showFP = value; }
    bool IsPinging() const { return _pingTween.IsActive(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void WireSelectButton();
    void OnActiveChanged(bool selected);
    void ShowSelection(bool selected);
    void DrawActive();
    void DrawBackground();
    void SetBackground(ColorState color, const char* pattern);
    bool NeedDrawSiluet() const;

    std::int64_t lastTimerTime = 0;
    engine::Disposable timerSub;
    engine::Disposable orderSub;
    engine::Disposable activeSub;
    engine::Disposable _selectClick;
    std::optional<std::string> _lastOrderType;
    bool showFP = true;
    engine::Sequence _pingTween;
    std::optional<OrderState> _lastState;
    bool _isLastTimeLimit = false;
};
