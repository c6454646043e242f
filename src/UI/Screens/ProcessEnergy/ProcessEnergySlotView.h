#pragma once
// One slot of the process-energy window: bought or for sale, its contract's
// needed items and energy, the running timer with its speed-ups, and the
// finished energy to collect. The shown state follows the model on opening and
// afterwards the slot's own actions, its timer and the purchase of the slot
// before it.

#include "Events/GameEvents.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
} // namespace engine
class ButtonText;
class ButtonTextIcon;
struct EnergyContract;
class ItemCountNeedView;
class ItemCountView;
class UserMapEnergyContractsComponent;

class ProcessEnergySlotView : public engine::Component {
public:
    enum class State { none = 0, needToBuy = 1, start = 2, working = 3, finished = 4 };

    static constexpr float TIMER_PERIOD = 0.5f;
    // One cycle of the energy icon's pulse.
    static constexpr float PULSE_CYCLE = 2.0f;
    static constexpr int NEED_HINT_WIDTH = 450;

    void Init(int slotId, engine::Transform* energyFinish);
    // Only resets the shown state.
    void Init();
    // The state the model gives: for sale, free, running or finished.
    void UpdateSlotState();
    // One step of the shown state, without the model (the window's debug button).
    void AdvanceState();
    void ChangeState(State state, bool checkState);
    void TryCollectStart();
    void TryBuySlot();
    void TrySpeedUpByMoney();
    void TrySpeedUpByAd();
    bool CheckEnoughToStart() const;
    void UpdateContractValues();
    void UpdateTimerValues();
    void OnAdUpdate(const GameEvents::UserAdsWatchStatusUpdate& event);

    State CurrentState() const { return currentState; }
    int SlotId = 0;
    // None without the map's component or without an entry for the slot.
    const EnergyContract* Contract() const;
    int SpeedUpPrice() const;
    int SpeedUpAdvertId() const;
    bool IsBought() const;
    bool HasSlot() const { return SlotId > 0; }
    bool CanBuy() const;
    // -1 without a running contract.
    std::int64_t Time() const;
    std::int64_t TimeLeft() const;
    bool IsRunning() const;
    bool IsFinished() const;

    engine::Event<> stateAdvance;
    engine::Event<> slotBought;

    // Set on the template.
    engine::Handle<engine::Image> back;
    engine::Handle<engine::GameObject> gloss;
    engine::Handle<engine::GameObject> topBackBuy;
    engine::Handle<engine::GameObject> botBackBuy;
    engine::Handle<engine::GameObject> itemsNeedToStartCanvasGroup;
    std::vector<engine::Handle<ItemCountNeedView>> itemsNeedToStart;
    engine::Handle<ButtonText> startCollectButton;
    engine::Handle<engine::CanvasGroup> energyGainGroup;
    engine::Handle<ItemCountView> energyGainInProgress;
    engine::Handle<engine::CanvasGroup> progressTimeHolder;
    engine::Handle<engine::Slider> progressTimeSlider;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::GameObject> animationWorking;
    engine::Handle<engine::GameObject> speedupContent;
    engine::Handle<ButtonTextIcon> speedupByMoneyButton;
    engine::Handle<ButtonTextIcon> speedupAdButton;
    engine::Handle<engine::Text> speedUpText;
    engine::Handle<ButtonTextIcon> buySlotButton;
    engine::Handle<engine::Text> textFinished;
    engine::Handle<engine::GameObject> energyGainPanel;
    engine::Handle<ItemCountView> energyGainBigAnimated;
    engine::Transform* energyEnd = nullptr;

    // The state's fades and scales; the energy icon's pulse.
    engine::Sequence currentSequence;
    engine::Sequence itemCountGainSeq;
    float TWEEN_TIME = 0.5f;
    float TWEEN_TIME_2 = 0.3f;

protected:
    void OnDestroy() override;

private:
    UserMapEnergyContractsComponent* Contracts() const;
    void ShowParts(State state);
    void DrawState(State state);
    void PlayStateTweens(State state);
    // The gloss fades in once the state's own fades are done.
    void AddGlossFade();
    void BuildEnergyPulse();
    void RewindEnergyPulse();
    void RestartEnergyPulse();
    void SetNeedItemActions(ItemCountNeedView& view);
    void SetNeedItemsUpdate();
    void CollectThroughRewardWindow();
    // Ends the contract, gives its energy and steps the shown state.
    void TakeEnergy(const std::optional<ItemCount>& energy, bool fly);
    void WireButtons();
    void StopListeningAdverts();

    State currentState = State::none;
    engine::Disposable timerUpdate;
    engine::CompositeDisposable needItemsUpdate;
    engine::CompositeDisposable _buttons;
    engine::CompositeDisposable _needButtons;
    bool _listeningAdverts = false;
};
