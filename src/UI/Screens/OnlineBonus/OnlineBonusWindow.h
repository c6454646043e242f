#pragma once
// The chain of the online bonus's reward boxes on a track, with the boxes
// reached, the time progress and the time online; once every box is open, the
// time left until the offer ends. A reached box opens on a tap and hands over
// its reward; one box opens at a time.

#include "UI/Screens/OnlineBonus/IOnlineBonusOffer.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace engine
class HintDisplayBase;
class OnlineBonusItem;
class WindowsController;

class OnlineBonusWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* REWARD_CLICK_LOCK = "Online_reward_click_";

    // Null, opening nothing, without an offer.
    static OnlineBonusWindow* Of(std::shared_ptr<IOnlineBonusOffer> offer);
    static OnlineBonusWindow* Of(WindowsController& windows, std::shared_ptr<IOnlineBonusOffer> offer);

    void Init(std::shared_ptr<IOnlineBonusOffer> offer);
    void UpdateVisual(bool force);
    void SetSeparators();
    void SetRewardBoxes();
    void RewardClick(OnlineBonusItem& rewardBox, const std::shared_ptr<IOnlineBonusOffer::Task>& task);
    float GetIntegerXPosition(int taskId) const;
    void OnTimer();
    // Back from the background the online time has moved on without the window: it closes.
    void OnApplicationFocusChange();
    bool IsAllCompleted() const { return UserOffer && UserOffer->IsAllComplete(); }
    // The player's offer behind the chain; null for a chain that is no offer of the player.
    ::UserOffer* Offer() const override;

    engine::Handle<engine::GameObject> mainGroup;
    engine::Handle<engine::GameObject> endGroup;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> pers;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> descEnd;
    std::vector<engine::Handle<OnlineBonusItem>> rewardBoxes;
    engine::Handle<engine::Text> timer;
    engine::Handle<engine::Text> timerText2;
    engine::Handle<engine::RectTransform> timerBubble;
    engine::Handle<engine::Slider> rewardSlider;
    engine::Handle<engine::Slider> timeSlider;
    engine::Handle<engine::RectTransform> separator;
    engine::Handle<engine::Text> endTimer;
    std::shared_ptr<IOnlineBonusOffer> UserOffer;
    // The reward hints now attached to the closed boxes.
    std::vector<engine::Handle<HintDisplayBase>> Hints;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void AddListeners();
    void RemoveListeners();
    void SetRewardSlider(float value, bool force);
    void AttachRewardHint(OnlineBonusItem& box, const std::shared_ptr<IOnlineBonusOffer::Task>& task);

    engine::CompositeDisposable Timer;
    engine::CompositeDisposable _clicks;
    engine::Tween _rewardSliderTween;
    bool _alreadyClicked = false;
};
