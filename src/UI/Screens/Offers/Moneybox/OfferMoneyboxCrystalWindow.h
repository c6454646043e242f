#pragma once
// The window of a money box: how full it is, its reset countdown, its sale
// through the box's bank position and the opening animation after a purchase.
// This class is the crystal box; the coin and energy boxes change pictures,
// help and number format.

#include "Network/Queries/ServerObjects/Offers/MoneyBoxType.h"
#include "Network/Queries/ServerObjects/Offers/TriggerType.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class AbstractAnimationController;
class Item;
class MoneyboxCommonObjects;
class UserOfferMoneyBox;
class WindowsController;

class OfferMoneyboxCrystalWindow : public AbstractWindow, public IOfferWindow {
public:
    static constexpr const char* PROGRESS_ANIM_PREFIX = "st_";
    static constexpr int PROGRESS_ANIM_COUNT = 4;
    static constexpr const char* SHAKE_ANIM = "st_5";
    static constexpr float SHAKE_ANIM_TIME = 3.0f;
    static constexpr const char* REWARD_ANIM_1 = "st_6";
    static constexpr float REWARD_ANIM_TIME = 2.0f;
    static constexpr const char* REWARD_ANIM_RELOAD = "st_7";
    static constexpr const char* RELOAD_LOCK = "OfferMoneybox.OnBuyClick";
    static constexpr float TIMER_PERIOD = 0.5f;

    // Over the other windows, minimising the top one; none when it cannot open.
    static OfferMoneyboxCrystalWindow* Of(
        std::shared_ptr<UserOfferMoneyBox> box, const std::optional<ServerLogsParams::Map>& logParams);
    // The fill stage of a box, 0 (empty) to 4 (full); a box without capacity is empty or full.
    static int GetAnimStage(int count, int maxCount);
    static std::string GetAnimName(int count, int maxCount);
    // "moneybox_", the kind's name in lower case and the suffix.
    static std::string TextKey(const UserOfferMoneyBox& box, const std::string& suffix);
    // What a box of the kind holds: coins, crystals or story energy; null without a catalogue.
    static std::shared_ptr<Item> HeldItemOf(MoneyBoxType type);

    void Init(std::shared_ptr<UserOfferMoneyBox> box);
    UserOffer* Offer() const override;
    UserOfferMoneyBox* MoneyBox() const { return _moneyBox.get(); }
    bool CanBuy() const;
    bool IsFull() const;
    bool BuyInProgress() const { return _buyInProgress; }
    MoneyboxCommonObjects* Common() const { return _common.Get(); }

    virtual std::string ItemPathMin() const { return "img/Bank/money2_offer"; }
    virtual std::string ItemPathMax() const { return "img/Bank/free_icon_Money2"; }
    virtual void OnHelpClick();
    virtual std::string GetCountString(int count) const;

protected:
    // Fills a window just opened; none stays none.
    template <class T>
    static T* Opened(T* window, std::shared_ptr<UserOfferMoneyBox> box)
    {
        if (window != nullptr) {
            window->Init(std::move(box));
        }
        return window;
    }

    void OnAwake() override;
    void OnDestroy() override;
    // What each trigger gives, in the given order, and the first help titles of the kind.
    std::vector<int> HelpCounts(const std::vector<TriggerType>& triggers) const;
    std::vector<std::string> HelpTitles(int count) const;

private:
    std::shared_ptr<Item> HeldItem() const;
    void OnCountUpdate(int count);
    void UpdateTextFields();
    void StartTimer();
    void OnTimer();
    void OnBuyClick();
    void OnBuyComplete();
    void OnBuyCancel();
    void OnMoneyboxClick();
    engine::Promise<void> PlayAnim(const std::string& name, bool loop);

    engine::Handle<MoneyboxCommonObjects> _common;
    engine::Handle<engine::Image> counterItemIcon;
    engine::Handle<engine::GameObject> moneyBox;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::GameObject> halo;
    engine::Handle<engine::GameObject> exposion;
    std::shared_ptr<UserOfferMoneyBox> _moneyBox;
    engine::Handle<AbstractAnimationController> _animController;
    std::optional<engine::Promise<void>> _shakePromise;
    bool _buyInProgress = false;
    engine::Disposable _timerSub;
    engine::CompositeDisposable _subscriptions;
    std::string _timeLeftSavedString;
};
