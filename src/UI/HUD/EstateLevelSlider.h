#pragma once
// The first estate's experience bar in the HUD: estate experience against the
// experience the next estate level needs. It stays invisible, fades in above
// the windows on every change of the experience and fades out 3 s after a
// drop's bar animation. A level-up reward the server announces waits for the
// next experience drop to land; then the coins of the full bar fly into the
// present, the present flies to the screen's centre, and the reward window
// opens. Input is locked while that runs.

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine
class WindowsController;

class EstateLevelSlider : public engine::Component {
public:
    static constexpr std::string_view LOCK_KEY = "EstateLevelSlider";
    // The level-up sequence flies at most this many coins for the bar (one more at the end).
    static constexpr int MAX_COIN_STEPS = 20;
    static constexpr float COIN_STEP_SECONDS = 0.1f;
    static constexpr float BAR_SECONDS = 0.5f;
    static constexpr float HIDE_AFTER_DROP_SECONDS = 3.0f;

    // The window stack the bar works with; the game's when unset.
    engine::Handle<WindowsController> windowsController;

    // Set from the layout.
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::CanvasGroup> ExpSliderCanvasGroup;
    engine::Handle<engine::Slider> ExpSlider;
    engine::Handle<engine::Text> ExpSliderText;
    engine::Handle<engine::Image> CoinIcon;
    engine::Handle<engine::Image> RewardIcon;
    float fadeDuration = 1.0f;

    int lastValue = 0;
    int lastNeedValue = 0;
    int lastRemain = 0;
    // Pending while a level-up reward waits for the next experience drop.
    engine::Promise<void> RewardPromise = engine::Promise<void>::Resolved();

    // Where experience drops land: the coin icon's world position.
    engine::Vector3 ExpIconPosition() const;

    // `parent` is not used: the bar always rises to the HUD's top layer.
    void Show(engine::GameObject* parent, bool force);
    void Hide(bool force);
    // Shows max(lastValue, collected) of `need`; resolved once the fill has moved.
    engine::Promise<void> SetSlider(int collected, int need, bool animated);

    void ValueChanged(int value);
    void LevelUp();
    engine::Promise<void> CreateLevelUp();
    engine::Promise<void> DropAllCurrencyToPresent();
    // One coin from the bar into the present.
    engine::Promise<void> DropCurrency();
    engine::Promise<void> BubblePresent();

    void Items_OnDropFinishEvent(const ItemCount& item);
    void UserEstate_EstateRewardChanged(const std::vector<ItemCount>& reward, std::optional<int> advertId);
    void UserEstate_EstateRewardChangedNoWaitDrop(const std::vector<ItemCount>& reward, std::optional<int> advertId);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    WindowsController* Windows() const;
    // The estate experience shown now (flights excluded).
    static int CurrentExp();
    // Resolved once a running cut scene of the current map has ended.
    static engine::Promise<void> WaitCutScene();
    // The level-up after its cut-scene wait; the reward window follows it.
    void PrepareLevelUp(bool waitForDrop, const std::vector<ItemCount>& reward);
    // Waits that die with the bar: rejected once it is gone.
    engine::Promise<void> Wait(float seconds);
    void OpenRewardWindow();
    void FadeTo(float alpha, bool force);

    engine::GameObject* _homeParent = nullptr;
    // While the level-up plays, a drop's delayed hide waits for its end.
    bool _levelUpRunning = false;
    engine::Tween _showHideAnim;
    engine::Promise<void> _hidePromise = engine::Promise<void>::Resolved();
    engine::Disposable _hideTimer;
    engine::Tween _fillTween;
    engine::Tween _coinPulse;
    engine::Tween _presentBubble;
    std::vector<engine::Disposable> _subscriptions;
};
