#pragma once
// The lobby's station tab: the player's submarine, one pip row per element,
// the score's progress toward the next pass threshold, the time left, the fuel
// owned against the next run's need, and start, upgrade and rewards actions.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <vector>

class BasicButton;
class ButtonTextIcon;
struct ItemCount;
class SubmarineGamePlayer;
class SubmarineMainWindow;
class UpgradeBar;

namespace engine {
class GameObject;
class Slider;
class Text;
} // namespace engine

class SubmarineMainWindowStation : public engine::Component {
public:
    // The value the bar last moved to; −1 before any lobby drew it.
    static inline int wasProgress = -1;

    struct Progress {
        int Need = 0;
        int Current = 0;
    };
    // need and current toward the room's first untaken free threshold.
    static Progress GetCurrentProgress();

    void Init(SubmarineMainWindow& win);
    void OnTimer();
    // Unlocks the bar, draws it, then runs the stored callback once.
    engine::Promise<void> UpdateProgressBar();
    void SetOnProgressUpdateComplete(std::function<void()> callback) { _updateProgressCallback = std::move(callback); }
    void UpdateStartButton();
    void UpdateUpgradeButton();
    void UpdateUpgradeButtonOnDrop(const ItemCount&) { UpdateUpgradeButton(); }
    void OnChestClick();
    void OnStartClick();
    void OnUpgradeClick();
    // Plays each row's pips up to its element's level; resolved when all are done.
    engine::Promise<void> PlayUpgradeAnimation();

    engine::Handle<engine::GameObject> progressContainer;
    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Text> fuelHasText;
    engine::Handle<engine::Text> countingTf;
    engine::Handle<engine::GameObject> chestButton;
    engine::Handle<ButtonTextIcon> startButton;
    engine::Handle<ButtonTextIcon> upgradeButton;
    engine::Handle<engine::GameObject> upgradesRect;
    engine::Handle<engine::GameObject> upgradeAlarm;
    engine::Handle<SubmarineGamePlayer> submarine;
    engine::Handle<engine::GameObject> sparkle;
    engine::Handle<BasicButton> coinsBtn;
    engine::Color enoughMaterial{0.2f, 0.55f, 0.2f, 1};
    engine::Color needMaterial{0.8f, 0.15f, 0.1f, 1};

    const std::vector<engine::Handle<UpgradeBar>>& UpgradesList() const { return _upgradesList; }

protected:
    void OnDestroy() override;

private:
    void UpdateCoins();
    void BuildRows();
    engine::Promise<void> DrawProgressBar();
    engine::Promise<void> AnimateProgress(int end, float duration);
    void ShowProgressText(float value);
    void DrawButtons();
    void CheckButtons();
    void CheckProgressHolder();
    void AddListeners();
    void OnElementUpgraded();
    void OnItemFlightFinished(const ItemCount& item);

    SubmarineMainWindow* _win = nullptr;
    std::function<void()> _updateProgressCallback;
    engine::Tween _progressTween;
    std::optional<engine::Promise<void>> _progressMove;
    std::vector<engine::Handle<UpgradeBar>> _upgradesList;
    engine::CompositeDisposable _listeners;
    engine::CompositeDisposable _clicks;
};
