/*
 * Declares a component wired in two steps: the layout fills the public widget pointers, then Init
 * supplies the chest and the two actions. A widget may stay null, as the code tests each before
 * use. After Init the view lives on OnTimer calls, and the private flags and last drawn values let
 * those calls skip work when nothing has changed.
 */
#pragma once
// One chest of the party forest's keys view: its price and start button
// while it can be opened, its timer and speed-up button while it waits, the
// contents hint on its info button, and the cross-fade between the two.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BasicButton;
class ButtonText;
class ButtonTextIcon;
class HintDisplayClick;
class PartyForestChest;
class PartyForestWindow;
class UserPartyForest;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class PartyForestChestView : public engine::Component {
public:
    using Contract = std::function<engine::Promise<void>(PartyForestChest&)>;

    // Differs from both real states, so the first switch to either takes effect.
    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_CAN_GET = 0;
    static constexpr int STATE_PAUSE = 1;

    // Set with the layout.
    engine::Text* timeleftDesc = nullptr;
    engine::Text* timeleftText = nullptr;
    engine::GameObject* timerPanel = nullptr;
    BasicButton* infoBtn = nullptr;
    engine::GameObject* chestSkeleton = nullptr;
    engine::Text* chestLook = nullptr;
    ButtonText* btnStart = nullptr;
    engine::GameObject* informer = nullptr;
    ButtonTextIcon* btnSpeedup = nullptr;
    std::optional<engine::Template> itemTemplate;
    engine::GameObject* itemsPanel = nullptr;
    engine::GameObject* btnStartHintArea = nullptr;

    void Init(PartyForestWindow* window, std::shared_ptr<PartyForestChest> chest, Contract open, Contract speedUp,
        const std::string& look);
    std::vector<ItemCount> RewardItems() const;
    std::vector<ItemCount> NeedItems() const;
    std::int64_t GetTimeLeft() const;
    int State() const;
    int CurState() const { return _curState; }
    const std::string& Look() const { return _look; }
    void UpdateState();
    void SetState(int state);
    void OnTimer();
    // While set, both click handlers return at once; the timer and the drawing go on.
    void SetBlock(bool value) { _isBlocked = value; }
    void DestroyHint();
    void OnStartClick();
    void OnSpeedUpClick();

protected:
    void OnDestroy() override;

private:
    // Shared with the forest's list of chests, so it stays valid while the view holds it.
    std::shared_ptr<PartyForestChest> _chest;
    // Its promise steers the price lock: the lock ends after the reward window when it resolves,
    // and at once when it rejects.
    Contract _onStartContract;
    Contract _onSpeedUpContract;
    // The speed-up count last drawn; -1 before the first.
    int _wasSpeedUp = -1;
    bool _lockCheckItems = false;
    PartyForestWindow* _window = nullptr;
    UserPartyForest* _userForestData = nullptr;
    int _curState = STATE_NONE;
    // Not owned; DestroyHint clears its action before the pointer is replaced.
    HintDisplayClick* _boxHint = nullptr;
    // True while the lock, informer and hint area match the items held; an inventory update or a
    // state change clears it.
    bool _wasItemsChecked = false;
    bool _isBlocked = false;
    std::string _look;
    engine::CompositeDisposable _listeners;
    // Kept apart from _listeners because DrawStartButton replaces this one alone.
    engine::Disposable _startClick;
    engine::Tween _fadeOut;
    engine::Tween _fadeIn;

    void Draw();
    void DrawContentsHint();
    void DrawStartButton();
    void DrawPrice();
    void DrawSpeedUp();
    void OnContractUpdated();
    void CrossFade(const std::vector<engine::GameObject*>& from, const std::vector<engine::GameObject*>& to);
    std::vector<engine::GameObject*> PriceGroup() const;
    std::vector<engine::GameObject*> PauseGroup() const;
};
