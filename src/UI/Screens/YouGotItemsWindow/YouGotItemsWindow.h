#pragma once
// The common pop-up of what the player has just received: a row of tiles, a
// take button that claims the reward and, when the caller offers it, a button
// that doubles the reward for a watched advert. Closing flies the items to
// their HUD counters, but only once the claim is granted. The window works on
// its own copy of the caller's list, so the caller's counts never change.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class AdOptions;
class BasicButton;
class ButtonTextIcon;
class Entity;
class WindowsController;
class YouGotItemsNewWindowScrollContainer;

class YouGotItemsWindow : public AbstractWindow {
public:
    static constexpr int TYPE_GOT = 0;
    static constexpr int TYPE_PAY = 1;
    static constexpr int TYPE_REWARD = 2;
    static constexpr int TYPE_FAKE_REWARD = 3;

    using RewardFunction = std::function<engine::Promise<void>()>;
    using AdAction = std::function<void()>;
    // Shows the advert and claims the doubled reward; then the success action, else the failure one.
    using ShowAdFunction = std::function<void(AdAction success, AdAction failure)>;
    using HaveAdFunction = std::function<bool()>;

    // The running animation of one button: its fade-in and its endless pulse.
    class ButtonAnim {
    public:
        ButtonAnim(float buttonScaleMax, float buttonAnimtime, float btnAppearTime);
        void Start(BasicButton& button, bool pulse);
        void Kill();

    private:
        engine::Sequence sequenceTween;
        engine::Tween fadeTween;
        float _buttonScaleMax;
        float _buttonAnimtime;
        float _btnAppearTime;
    };

    // Resolved at once, opening nothing, when no count is above 0; otherwise
    // resolved when the window closes. The caller's list is not changed.
    static engine::Promise<void> Of(std::vector<ItemCount> itemCounts, int type,
        RewardFunction getRewardFunction = nullptr, ShowAdFunction showAdFunction = nullptr,
        HaveAdFunction haveAdFunction = nullptr, std::optional<int> advertPoint = std::nullopt,
        bool minimizeTop = true, bool dropOnClose = true);
    static engine::Promise<void> Of(WindowsController& windows, std::vector<ItemCount> itemCounts, int type,
        RewardFunction getRewardFunction = nullptr, ShowAdFunction showAdFunction = nullptr,
        HaveAdFunction haveAdFunction = nullptr, std::optional<int> advertPoint = std::nullopt,
        bool minimizeTop = true, bool dropOnClose = true);
    static engine::Promise<void> OfReward(std::vector<ItemCount> itemCounts, RewardFunction getRewardFunction,
        ShowAdFunction showAdFunction, HaveAdFunction haveAdFunction, std::optional<int> advertPoint,
        bool minimizeTop = true, bool dropOnClose = true);
    // OfReward for a free reward that a rewarded advert at `point` doubles: the
    // plain take calls `take` with none, a watched advert with its record (a
    // failed one is reported to the window); neither flies the items. The HUD
    // updates its buttons after the window.
    static engine::Promise<void> OfAdvertReward(
        std::vector<ItemCount> itemCounts, int point, std::function<void(const AdOptions*)> take);

    engine::Promise<void> Init(std::vector<ItemCount> itemCounts, int type, RewardFunction getRewardFunction,
        ShowAdFunction showAdFunction, HaveAdFunction haveAdFunction, std::optional<int> advertPoint,
        bool dropOnClose);

    // The doubled reward for an advert.
    void DoubleBtnClick();
    void Close() override;
    void ScrollLeft();
    void ScrollRight();
    bool HaveAd() const;

    // The flight of a closing window: buffs of a payment to the buffs button,
    // the other items to their counters, then the entities to the shop.
    static void DropItems(int type, const std::vector<ItemCount>& itemCounts,
        const std::vector<std::shared_ptr<Entity>>& entities);

    engine::Handle<engine::Text> header;
    engine::Handle<ButtonTextIcon> doubleBtn;
    engine::Handle<ButtonTextIcon> getRwdBtn;
    // The row of tiles with its scroll view and arrows.
    engine::Handle<YouGotItemsNewWindowScrollContainer> row;
    std::optional<engine::Template> itemPf;
    engine::Handle<engine::GameObject> skeletonGraphic;

    int scrollElementsCoutToDisable = 5;
    float frameAnimTime = 0.6f;
    float frameAppearTime = 0.2f;
    float buttonScaleMax = 1.06f;
    float buttonAnimtime = 0.4f;
    float btnAppearTime = 0.4f;
    std::string inAnim = "in";
    std::string idleAnim = "idle";

    const std::vector<ItemCount>& ItemCounts() const { return _itemCounts; }
    const std::vector<std::shared_ptr<Entity>>& Entities() const { return _entities; }
    const std::vector<engine::Handle<engine::RectTransform>>& Frames() const { return frames; }
    bool QuerySend() const { return _querySend; }
    bool AdWatched() const { return _adWatched; }
    bool AdInProcess() const { return _adInProcess; }

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnShowPlaySound() override;

private:
    void BindFields();
    void FillContent();
    void AfterTiles();
    void CheckAdButton(bool positionOnly);
    void OnAdSuccess();
    void OnAdFailure();
    engine::Promise<void> AnimDoubleRewards();
    void ClaimThenClose();
    void OnClaimRefused(std::exception_ptr error);
    void RealClose();
    void RemoveButtonHandlers();

    std::vector<ItemCount> _itemCounts;
    std::vector<std::shared_ptr<Entity>> _entities;
    RewardFunction GetRewardFunction;
    ShowAdFunction _showAdFunction;
    HaveAdFunction _haveAdFunction;
    std::optional<int> _adPoint;
    bool _querySend = false;
    bool _adWatched = false;
    bool _adInProcess = false;
    // The claim was sent and has not answered: a close then flies nothing.
    bool _claimPending = false;
    bool _dropOnClose = true;
    int _type = TYPE_GOT;
    engine::Promise<void> windowClose;
    bool _wasAdvert = false;
    std::vector<engine::Handle<engine::RectTransform>> frames;
    std::unique_ptr<ButtonAnim> doubleBtnAnim;
    std::unique_ptr<ButtonAnim> getRwdBtnAnim;
    engine::CompositeDisposable _subscriptions;
};
