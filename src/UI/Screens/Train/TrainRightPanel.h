#pragma once
// The railway station's right-hand column. While the train is on its way it
// counts down to the arrival, lists what the next train will want and offers
// to bring the train at once for crystals or an advert; while the train
// stands at the station it shows the time left, the reward table and the
// button that sends the train off.

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class GameObject;
class RectTransform;
class Text;
} // namespace engine
class AbstractWindow;
class ButtonText;
class ButtonTextIcon;
class ItemViewGroup;
class TrainSkinsRewardsView;
class UserTrainOrders;

class TrainRightPanel : public engine::Component {
public:
    static constexpr float WAITING_TITLE_DELTA = 3;
    static constexpr float WAITING_TIMER_DELTA = 25;
    static constexpr float WAITING_SEPARATOR_DELTA = 62;
    static constexpr float WAITING_NEXT_TEXT_DELTA = 60;
    static constexpr float WAITING_NEXT_ITEM_DELTA = 75;
    static constexpr float BACK_IMAGE_SIZE_DELTA = 90;

    void Init(UserTrainOrders& orders, AbstractWindow* screen);
    void RefreshTimer();
    void RefreshPanel();
    void RefreshButtons();
    void RefreshPanelFromScreen();
    void SetWaitingHeight(bool isAd);
    engine::Vector3 LastVerticalCentralPosition() const;

    // The buttons' actions, each checking its moment again.
    void OnSend();
    void OnSpeedUp();
    void OnSpeedUpAdvert();

    // Set on the template.
    engine::Handle<engine::GameObject> waitContainer;
    engine::Handle<engine::GameObject> arrivedContainer;
    engine::Handle<engine::RectTransform> backImageFill;
    engine::Handle<engine::RectTransform> backImageBorder;
    engine::Handle<engine::Text> waitTitle;
    engine::Handle<engine::Text> arrivedTitle;
    engine::Handle<engine::RectTransform> timeWaitContainer;
    engine::Handle<engine::RectTransform> timeContainer;
    engine::Handle<engine::Text> hours;
    engine::Handle<engine::Text> mins;
    engine::Handle<engine::Text> _fullTimeString;
    engine::Handle<engine::GameObject> separator;
    engine::Handle<engine::Text> hoursName;
    engine::Handle<engine::Text> minsName;
    engine::Handle<engine::Text> titleBotReward;
    engine::Handle<engine::RectTransform> titleBotNextNeed;
    engine::Handle<TrainSkinsRewardsView> _rewardsView;
    engine::Handle<engine::RectTransform> waitingSeparator;
    engine::Handle<ItemViewGroup> waitingGroup;
    engine::Handle<ItemViewGroup> waitingCentralGroup;
    engine::Handle<ButtonText> btnSend;
    engine::Handle<ButtonTextIcon> btnSpeedup;
    engine::Handle<ButtonText> btnSpeedupAdv;

    UserTrainOrders* Orders = nullptr;
    engine::Handle<AbstractWindow> Screen;
    engine::ReactiveProperty<int> Hours{0};
    engine::ReactiveProperty<int> Mins{0};
    engine::ReactiveProperty<int> SpeedupPrice{0};

    bool Arrived() const { return arrived; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Bind();
    void SetTexts();
    void RememberLayout();
    void WireButtons();
    void DrawPrice(int price);
    void DrawFullTime();
    bool IsCurrentUserTrain() const;
    static bool IsAdvertPossible();
    void CloseScreen();

    bool _wasAdvert = false;
    bool _wasLastHours = true;
    bool arrived = false;
    std::optional<int> lastGroupsDone;
    std::optional<bool> _lastWaitingWasWithAd;
    float _startWaitingTitleY = 0;
    float _startWaitingTimerY = 0;
    float _startWaitingSeparatorY = 0;
    float _startWaitingNextTextY = 0;
    float _startWaitingNextItemsY = 0;
    float _startWaitingCentralItemsY = 0;
    float _backImageFillSizeY = 0;
    float _backImageBorderSizeY = 0;
    engine::Disposable timerSub;
    engine::CompositeDisposable _subscriptions;
};
