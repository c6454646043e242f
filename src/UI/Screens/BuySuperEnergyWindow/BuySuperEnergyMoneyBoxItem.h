#pragma once
// The row of a super offer window that shows the player's money box of the
// window's kind: its fill as a five-stage animation, its contents, its
// countdown, and a button that opens the box's window or, once it is full,
// buys it for real money.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class AbstractAnimationController;
class BuySuperItemAbstractWindow;
class ButtonTextIcon;
class ItemCountView;
class Item;
class UserOfferMoneyBox;

class BuySuperEnergyMoneyBoxItem : public engine::Component {
public:
    static constexpr const char* COIN_ICON_PATH = "img/Bank/coin_icon";
    static constexpr const char* ENERGY_ICON_PATH = "img/Bank/energy_i_1";
    static constexpr const char* CRYSTALL_ICON_PATH = "img/Bank/crystall";
    static constexpr float TIMER_PERIOD = 0.5f;

    static BuySuperEnergyMoneyBoxItem* On(engine::GameObject* node);

    void Init(BuySuperItemAbstractWindow* wnd, std::shared_ptr<UserOfferMoneyBox> box, std::function<void()> onBuy);
    // The fill animation last played.
    const std::string& ShownAnim() const { return _shownAnim; }

    engine::Handle<engine::Text> _titleText;
    engine::Handle<engine::GameObject> _bonusContainer;
    engine::Handle<engine::Text> _bonusText;
    engine::Handle<engine::GameObject> _moneyboxIcon;
    engine::Handle<ItemCountView> _itemCount;
    engine::Handle<ButtonTextIcon> _buyButton;
    engine::Handle<engine::Text> _timerText;

protected:
    void OnDestroy() override;

private:
    void ShowBoxStandIn(const std::shared_ptr<Item>& money);
    void OnCount(int count);
    void ShowCount(int count);
    std::string FormatCount(int count) const;
    void UpdateGraphic(int count);
    void UpdateBonus();
    void UpdateButton();
    void StartCountdown();
    void OnCountdown();
    void Buy();
    void OnBuyEnd(bool bought);

    std::shared_ptr<UserOfferMoneyBox> _moneyBox;
    BuySuperItemAbstractWindow* _wnd = nullptr;
    std::function<void()> _onBuy;
    bool _buyInProgress = false;
    std::string _timeLeftSavedString;
    int _lastMoneyboxState = 0;
    int _lastMoneyboxCount = -1;
    std::string _shownAnim;
    engine::Handle<AbstractAnimationController> _animController;
    engine::Disposable _moneyBoxSub;
    engine::Disposable _moneyBoxTimerSub;
};
