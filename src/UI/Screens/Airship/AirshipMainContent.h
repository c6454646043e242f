/*
 * Holds the state of one tab between clicks, airship events and item changes: a state number, a
 * list of box handles, and two progress bars with a tween each. The plus and minus handlers take
 * the box they act on, while the send, upgrade and speed-up handlers take no argument. Scene
 * objects and the two right-hand contents are reached through handles, so their getters can give
 * null. The event delegates are optional members and stay empty until something fills them.
 */
#pragma once
// The airship window's loading tab: one box per fair order with plus and
// minus buttons, the threshold bar with a preview of what the load adds, and
// on the right either the load with its reward and the send button or, while
// the airship is away, its flight timer and the ways to bring it back.

#include "UI/Screens/Airship/AirshipContentBase.h"

#include "Events/UserEvents.h"
#include "Events/EventController.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine
class AirshipBox;
class AirshipRightLoadIntoContent;
class AirshipRightSendContent;
class AirshipWindow;
class BasicButton;
class Item;
class ItemCountView;
class UserAirship;
class UserAirshipOffer;

class AirshipMainContent : public AirshipContentBase {
public:
    // States are plain ints. The state member starts at 0, which is none of the three values named
    // here, so a fresh object differs from one whose state has been set.
    static constexpr int SENT_STATE = 1;
    static constexpr int SENT_STATE_WAITING_FOR_TIMER = 11;
    static constexpr int LOAD_STATE = 2;
    static constexpr const char* BACK_IMAGE = "airship_back";
    static constexpr const char* BOX_TEMPLATE = "Windows/AirshipBox";
    static constexpr int BOX_COLUMNS = 3;
    static constexpr float BOX_PITCH_X = 290;
    static constexpr float BOX_PITCH_Y = 280;

    ~AirshipMainContent() override;

    void Init(AirshipWindow& parent);
    void UpdateState();
    void SetState(int state, float time);
    void UpdateAll();
    void UpdateLoadProgress();
    void UpdateRewardThreshold();
    void UpdateLockBoxes();
    void UpdateBoxesCount();
    // An empty start or maximum is distinct from 0, so a caller can leave either one unspecified
    // without passing a real value. The promise lets the caller chain work after the bar.
    engine::Promise<void> AnimateProgress(float endValue, std::optional<float> startValue, std::optional<float> maxValue,
        float duration, bool locked);
    engine::Promise<void> AnimateFakeProgress(
        float endValue, std::optional<float> startValue, std::optional<float> maxValue, float duration);
    void OnPlusClick(AirshipBox& box, BasicButton* button);
    void OnMinusClick(AirshipBox& box, BasicButton* button);
    void OnSendClick();
    void OnUpgradeClick();
    void OnSpeedUpTicketClick();
    void OnSpeedUpMoneyClick();
    void OnSpeedUpAdvertClick();
    void AddListeners();
    void RemoveListeners();
    int ThresholdCurProgress() const;

    AirshipRightLoadIntoContent* LoadIntoContent() const { return _loadIntoContent.Get(); }
    AirshipRightSendContent* SendContent() const { return _sendContent.Get(); }
    const std::vector<engine::Handle<AirshipBox>>& Boxes() const { return _boxes; }
    int State() const { return _curState; }
    UserAirship* Airship() const;
    UserAirshipOffer* Offer() const;

    engine::Handle<engine::Image> _backImage;
    engine::Handle<engine::GameObject> _boxPanel;
    engine::Handle<engine::Slider> _progressBar;
    engine::Handle<engine::Slider> _fakeProgressBar;
    engine::Handle<engine::Text> _progressText;
    engine::Handle<ItemCountView> _rewardThreshold;
    engine::Handle<AirshipRightLoadIntoContent> _loadIntoContent;
    engine::Handle<AirshipRightSendContent> _sendContent;
    engine::Handle<engine::RectTransform> _starImage;

private:
    void BindLayout();
    void InitBoxes();
    void OnItemsChanged();
    void OnAirshipUpdated(const UserEvents::UserAirshipUpdated& event);
    void OnAirshipPlayersUpdated(const UserEvents::UserAirshipPlayersUpdated& event);
    void DrawProgressText();
    void FlyRewards(const std::vector<ItemCount>& rewards, const std::optional<ItemCount>& thresholdReward);
    void EndSend(int target);

    // The raw pointer cannot tell whether the window still exists, while the handle beside it can
    // be tested before use.
    AirshipWindow* _parent = nullptr;
    engine::Handle<AirshipWindow> _parentHandle;
    std::vector<engine::Handle<AirshipBox>> _boxes;
    int _curState = 0;
    // Starts at -1, which differs even from a count of zero.
    int _fakeProgressCount = -1;
    engine::Tween _progressTween;
    engine::Tween _fakeProgressTween;
    std::shared_ptr<Item> _lastRewardItem;
    bool _progressBarLock = false;
    bool _firstProgressUpdate = true;
    bool _isSending = false;
    // Groups several subscriptions so that they can be released in one step.
    engine::CompositeDisposable _itemListeners;
    std::optional<EventController::EventDelegate<UserEvents::UserAirshipUpdated>> _airshipUpdated;
    std::optional<EventController::EventDelegate<UserEvents::UserAirshipPlayersUpdated>> _playersUpdated;
};
