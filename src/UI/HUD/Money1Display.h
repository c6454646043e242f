#pragma once
// The coin counter, and the base of the currency counters: it shows the
// player's live count of its item as "##,0", lifts itself onto the HUD's top
// layer while items of its kind fly to it (so they land above the rest of the
// HUD) and locks its buttons while lifted or while a tutorial asks. Its badges
// tell of a free pack and of an advert pack ready in its bank.

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Events/UserEvents.h"

#include "engine/core/Disposable.h"
#include "engine/core/Reactive.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class CanvasGroup;
class Text;
} // namespace engine

class AbstractWindow;
class Item;
struct ItemCount;

class Money1Display : public engine::Component {
public:
    using Count = engine::ReactiveProperty<int>;

    // Groups of three digits separated by commas, at least one digit: 1234567 is "1,234,567".
    static std::string FormatValue(int value);

    // Set on the template; all but the label are optional.
    engine::Handle<engine::Text> textField;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Button> plusButton;
    engine::Handle<engine::GameObject> iconAlarm;
    engine::Handle<engine::GameObject> adIcon;
    engine::Handle<engine::CanvasGroup> _canvasGroup;

    virtual std::shared_ptr<Item> MainItem() const;
    virtual std::shared_ptr<Count> ReactiveMoney() const;
    // The super-offer purchase window of this currency: the counter is transparent under it.
    virtual std::string_view SuperOfferWindow() const { return "BuySuperMoney1Window"; }
    // The coin bank has a free pack, or an advert pack whose advert can be watched.
    virtual bool NeedShowNormalAlarm() const;
    virtual bool NeedShowAdAlarm() const;
    // The place the log of a seen advert badge names.
    virtual std::string_view AdPoint() const { return "bank:money1"; }
    // Opens the bank on this counter's tab, as the player's own request.
    virtual void OpenBank();

    void SetValue(int value);
    void MoveToTop();
    void MoveToBottom();
    void LockButtonsByTutor(bool value);
    void UpdateButtonRaycast();
    void CheckAlarm();
    void CheckAd();

    int LastValue() const { return lastValue; }
    bool ButtonsEnabled() const { return !_lockedButtonByTutor && !_lockedButtonByTop; }
    bool IsOnTop() const;
    // Whether items of `item` are still flying to the HUD.
    static bool IsFlying(const Item* item);

protected:
    void Awake() override { OnAwake(); }
    void Start() override { Init(); }
    void OnDestroy() override;

    void OnAwake();
    virtual void Init();
    virtual void OnValue(int value);
    virtual void OnDropStart(const ItemCount& itemCount);
    virtual void OnDropFinish(const ItemCount& itemCount);
    virtual void AddListeners();
    virtual void RemoveListeners();
    virtual void OnWindowChanged(const AbstractWindow* window);
    virtual void OnUserBankPacksUpdated();
    virtual void OnUserAdsUpdate();
    virtual void OnUserOfferSuperMoneyUpdate();
    virtual void OnUserOfferSuperMoneyBuy();
    // Adds or removes the bus listeners of this currency's super offer.
    virtual void ListenToSuperOffer(bool listen);

    // The super offer's change and purchase refresh the badges.
    template <class Offer>
    void ListenToOfferEvents(bool listen)
    {
        EventController::EventDelegate<UserEvents::UserOfferUpdated<Offer>> updated(
            this, [this](const UserEvents::UserOfferUpdated<Offer>&) { OnUserOfferSuperMoneyUpdate(); });
        EventController::EventDelegate<UserEvents::UserOfferBuyEvent<Offer>> bought(
            this, [this](const UserEvents::UserOfferBuyEvent<Offer>&) { OnUserOfferSuperMoneyBuy(); });
        if (listen) {
            EventController::AddListener(updated);
            EventController::AddListener(bought);
        } else {
            EventController::RemoveListener(updated);
            EventController::RemoveListener(bought);
        }
    }

    int lastValue = -1;

private:
    EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate> AdsListener();

    bool _lockedButtonByTutor = false;
    bool _lockedButtonByTop = false;
    bool _wasAdvert = false;
    engine::Handle<engine::GameObject> _contentParent;
    int _contentIndex = 0;
    std::shared_ptr<Count> _money;
    engine::Disposable _countDisposable;
    engine::Disposable _dropStart;
    engine::Disposable _dropFinish;
    engine::Disposable _bankPacksUpdated;
    engine::Disposable _raycastDisposable;
    engine::CompositeDisposable _bankClicks;
};
