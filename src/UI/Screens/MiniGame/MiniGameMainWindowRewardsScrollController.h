#pragma once
// A mini-game event's pass track on the lobby's rewards tab: a horizontal strip
// of threshold items with a bar that runs along it up to the player's score.
// When the score has grown since the bar last showed it, the bar grows to it
// while the strip follows its end and each item it passes lights up. The
// premium pass is offered once a run when every free reward is taken. Each
// game derives its controller and says which chests may be used, how the
// premium window opens and how a reward is claimed.

#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

class BaseApiResponse;
class CurrentMiniGame;
class Entity;
class MiniGameMainPassThresholdItem;
class MiniGameThreshold;
class MiniGameThresholds;
struct ItemCount;

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
} // namespace engine

class MiniGameMainWindowRewardsScrollController : public engine::Component {
public:
    using Answer = std::shared_ptr<BaseApiResponse>;
    using ThresholdItem = MiniGameMainPassThresholdItem;

    // The premium offer was shown in this run of the program; never reset.
    static inline bool WAS_PREMIUM_SHOWED = false;
    static constexpr int END_OFFSET = 200;
    static constexpr int ITEMS_SPACING = 70;
    static constexpr float BAR_SPEED = 160;
    static constexpr float SCROLL_SPEED = 400;
    static constexpr float LIGHT_DISTANCE = 10;
    static constexpr const char* ITEM_TEMPLATE_PATH = "Windows/MiniGameMainPassThresholdItem";

    // Finds its parts under its node, then builds the strip.
    void Init(std::shared_ptr<CurrentMiniGame> currentMiniGame);
    // Resolves with true once the bar has caught up with a grown score, with false when it had nothing to do.
    engine::Promise<bool> OnScoreUpdate();
    void OnPremiumBuy();
    engine::Promise<void> CheckReward();
    // Run once, at the next free-reward claim.
    void SetOnFreeRewardCallback(std::function<void()> callback) { _afterFreeRewardCallback = std::move(callback); }
    ThresholdItem* GetThresholdItemById(int id) const;
    engine::Promise<void> ScrollToThreshold(ThresholdItem& item);
    void SetLockUnlockScrolling(bool val, bool blockRaycasts);
    bool IsLocked() const { return _isLocked; }

    bool OnPremiumPanelClick(ThresholdItem& item);
    bool OnPremiumPanelTake(ThresholdItem& item);
    bool OnFreePanelTake(ThresholdItem& item);
    void OnOpenPanel(engine::GameObject* from, const std::vector<ItemCount>* items, const std::shared_ptr<Entity>& entity);

    void FocusBar(bool instant);
    // The third argument has no effect.
    engine::Promise<void> ScrollContainerToX(float toX, float time, bool powerEase = false);
    engine::Promise<void> GoToTokensCount(int from, int to);
    // The bar's width to `toWidth`, linear; `onEveryUpdate` gets the bar's end on each step.
    engine::Promise<void> AnimateProgress(float toWidth, float time, std::function<void(float)> onEveryUpdate);
    void SetProgress(int count);
    void SetBarMaximum(int count);
    int GetBarWidthByCount(int count) const;
    int GetXByCount(int count) const;
    // 0 when no item has that threshold.
    float GetThresholdXById(int id) const;
    void FinalUpdateThresholds();
    bool NeedShowPremiumOnEnd() const;
    void PlaySoundPrize();
    void OnItemClick(ThresholdItem& item);
    void AddProgress();
    engine::RectTransform* bar() const;

    engine::Handle<engine::RectTransform> progressContainer;
    engine::Handle<engine::RectTransform> progressBar;
    engine::Handle<engine::RectTransform> thresholdsContainer;
    engine::Handle<engine::ScrollRect> scrollContainer;
    std::vector<engine::Handle<ThresholdItem>> thresholdItems;
    int wasScoreCount = 0;
    bool drawed = false;
    // Resolved once the strip has been shown and has caught up with the score.
    engine::Promise<void> centerDeferred;

protected:
    // Whether a chest may be used now.
    virtual bool CanClickItem(ThresholdItem& item, bool isPremium);
    // Binds the item to the threshold and to this track's handlers.
    virtual ThresholdItem& CreateThresholdItem(ThresholdItem& item, const std::shared_ptr<MiniGameThreshold>& threshold);
    // Binds the item to the threshold and to this track's chest actions.
    ThresholdItem& InitThresholdItem(ThresholdItem& item, const std::shared_ptr<MiniGameThreshold>& threshold);
    virtual void ShowPremiumWindow(std::function<void()> onBuy, std::function<void()> onClose);
    virtual engine::Promise<Answer> OnGetThreshold(const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium);

    void OnEnable() override;

    const std::shared_ptr<CurrentMiniGame>& Room() const { return _currentMiniGame; }

private:
    void BindLayout();
    void Draw(bool instant);
    ThresholdItem* TemplateItem();
    void OnShown();
    void Claim(const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium);
    void AfterClaim(const Answer& answer, const std::shared_ptr<MiniGameThreshold>& threshold, bool isPremium);
    bool IsPremiumBought() const;
    float ViewportWidth() const;
    float ContentWidth() const;

    std::shared_ptr<CurrentMiniGame> _currentMiniGame;
    std::shared_ptr<MiniGameThresholds> _miniGameThresholds;
    int _thresholdsCount = 0;
    std::function<void()> _afterFreeRewardCallback;
    bool _isLocked = false;
    float _rewardOffsetX = 0;
};
