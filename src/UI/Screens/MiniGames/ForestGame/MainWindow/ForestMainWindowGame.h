#pragma once
// The lobby's game tab: it binds the forest board to the lobby and the event's
// room, draws the bar toward the next pass threshold above it and creates the
// three boost buttons under it.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BasicButton;
class ForestBoostOnPanel;
class ForestGame;
class ForestMainWindow;
class Item;
struct ItemCount;

namespace engine {
class CanvasGroup;
class GameObject;
class Slider;
class Text;
} // namespace engine

class ForestMainWindowGame : public engine::Component {
public:
    static constexpr int BOOST_COUNT = 3;
    static constexpr float BAR_TIME = 1;

    // The last value any game tab's bar showed, kept while the program runs.
    static inline int wasProgress = -1;

    struct Progress {
        int Current = 0;
        int Need = 0;
    };

    // The score toward the first threshold whose free reward is untaken, from the one before it.
    static Progress GetCurrentProgress();

    engine::Promise<void> Init(ForestMainWindow& window);
    void OnUpdated();
    void OnDropCollected(const ItemCount& item);
    void CheckShowHideProgress();
    engine::Promise<void> UpdateProgressBar();
    void CheckCountingText();
    void OnChestClick();
    void OnProgressUpdateComplete(std::function<void()> callback) { _updateProgressCallback = std::move(callback); }
    void RemoveOnProgressUpdateCompleteCallback() { _updateProgressCallback = nullptr; }
    void OnTimer() { CheckCountingText(); }
    // The board and the boost buttons take pointer input, or stop taking it.
    void SetPointerInput(bool enable);
    void Free();

    // Set with the layout.
    engine::Handle<engine::GameObject> progressContainer;
    engine::Handle<engine::Slider> progressBar;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::GameObject> progressGlow;
    engine::Handle<engine::GameObject> chestButton;
    engine::Handle<BasicButton> coinsBtn;
    engine::Handle<engine::CanvasGroup> gameView;
    engine::Handle<engine::CanvasGroup> boostPanel;
    engine::Handle<::ForestGame> forestGame;
    engine::Handle<engine::Text> countingTf;
    std::vector<engine::Handle<ForestBoostOnPanel>> BoostsOnPanel;

protected:
    void OnDestroy() override;

private:
    // The lollipop button shows the room's score the flying lollipops add to.
    void DrawScore();
    void AfterBoardDrawn();
    void CreateBoosts();
    engine::Promise<void> DrawProgressBar();
    engine::Promise<void> AnimateProgress(float endValue, float duration);
    void ShowProgressText(float value);

    ForestMainWindow* _win = nullptr;
    std::function<void()> _updateProgressCallback;
    engine::Tween _progressTween;
    std::optional<engine::Promise<void>> _progressMove;
    std::vector<std::shared_ptr<Item>> _boostItems;
    engine::CompositeDisposable _listeners;
    engine::CompositeDisposable _clicks;
};
