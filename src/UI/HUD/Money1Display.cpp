/*
 * Shows a currency count and drives the counter's badges, buttons and place in the HUD. Init
 * subscribes to the count, refreshes the badges and wires both bank buttons, and OnDestroy undoes
 * the subscriptions. Drops of the counter's item lift it to the top layer and put it back once
 * none is flying. The lift and the tutorial each own a lock flag, and UpdateButtonRaycast applies
 * the two together. Derived counters change the item, bank and offer through the virtual methods,
 * and this flow works with what they return.
 */
#include "UI/HUD/Money1Display.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/HUD.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/Screens/BankScreen.h"
#include "User/BankPacks/UserBankPacks.h"
#include "User/Offers/UserOfferSuperMoney1.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace {

const UserBankPacks* CounterBankPacks()
{
    // Null without a user, which makes both alarm checks answer false.
    return Game::User != nullptr ? Game::User->BankPacks.get() : nullptr;
}

} // namespace

std::string Money1Display::FormatValue(int value)
{
    // Widened first: the lowest int has no positive counterpart.
    const std::int64_t wide = value;
    // The sign is set aside here and put back at the end, so it never counts as a digit in the
    // grouping.
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one at i = 1,
        // with 6 left, and one at i = 4, with 3 left. The i > 0 test keeps 123 from starting with
        // a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return wide < 0 ? "-" + grouped : grouped;
}

std::shared_ptr<Item> Money1Display::MainItem() const
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money1() : nullptr;
}

std::shared_ptr<Money1Display::Count> Money1Display::ReactiveMoney() const
{
    std::shared_ptr<Item> item = MainItem();
    return item != nullptr ? item->UserReactive() : nullptr;
}

void Money1Display::SetValue(int value)
{
    if (textField) {
        textField->SetText(FormatValue(value));
    }
}

void Money1Display::OnAwake() { SetValue(lastValue); }

void Money1Display::Init()
{
    // Held here so that the count outlives the subscription even when the store forgets its area.
    _money = ReactiveMoney();
    // Without static data or an item there is no count to follow, and the rest of the setup still
    // runs.
    if (_money != nullptr) {
        _countDisposable = _money->Subscribe([this](int value) { OnValue(value); });
    }
    CheckAd();
    AddListeners();
    // Checks the advert badge a second time, which logs nothing more because _wasAdvert already
    // holds the state.
    OnUserBankPacksUpdated();
    // Old click subscriptions go first; otherwise a second Init would make one click open the bank
    // twice.
    _bankClicks.Clear();
    for (const engine::Handle<engine::Button>& each : {button, plusButton}) {
        if (each) {
            _bankClicks.Add(each->OnClick().Subscribe([this](const engine::Unit&) { OpenBank(); }));
        }
    }
}

void Money1Display::OpenBank() { BankScreen::Of(BankScreen::BankType::Money, true); }

bool Money1Display::NeedShowNormalAlarm() const
{
    const UserBankPacks* packs = CounterBankPacks();
    return packs != nullptr && packs->NeedAlarm(false);
}

bool Money1Display::NeedShowAdAlarm() const
{
    const UserBankPacks* packs = CounterBankPacks();
    return packs != nullptr && packs->NeedAdAlarm(false);
}

void Money1Display::CheckAlarm()
{
    if (engine::GameObject* badge = iconAlarm.Get()) {
        badge->SetActive(NeedShowNormalAlarm());
    }
}

void Money1Display::CheckAd()
{
    engine::GameObject* badge = adIcon.Get();
    if (badge == nullptr) {
        return;
    }
    const bool advert = NeedShowAdAlarm();
    badge->SetActive(advert);
    // Only the change from hidden to shown is logged. States true, true, false, true give two
    // entries, since the false in between arms it again.
    if (advert != _wasAdvert) {
        _wasAdvert = advert;
        if (advert) {
            ServerLogs::OnAdvertBubbleSeen(std::string(AdPoint()), std::nullopt);
        }
    }
}

void Money1Display::OnUserBankPacksUpdated()
{
    CheckAlarm();
    CheckAd();
}

void Money1Display::OnUserAdsUpdate() { CheckAd(); }

void Money1Display::OnUserOfferSuperMoneyUpdate()
{
    CheckAlarm();
    CheckAd();
}

void Money1Display::OnUserOfferSuperMoneyBuy() { OnUserOfferSuperMoneyUpdate(); }

void Money1Display::ListenToSuperOffer(bool listen) { ListenToOfferEvents<UserOfferSuperMoney1>(listen); }

// An advert watched, failed or newly loaded changes whether the advert pack can be watched.
EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate> Money1Display::AdsListener()
{
    return {this, [this](const GameEvents::UserAdsWatchStatusUpdate&) { OnUserAdsUpdate(); }};
}

void Money1Display::OnValue(int value)
{
    // lastValue starts at -1, so a first count of 0 still differs and is written.
    if (Enabled() && value != lastValue) {
        SetValue(value);
    }
    // Updated even while the counter is disabled, so LastValue gives the newest count received.
    lastValue = value;
}

bool Money1Display::IsFlying(const Item* item)
{
    // Missing user data counts as nothing flying.
    return item != nullptr && Game::User != nullptr && Game::User->Items != nullptr
        && Game::User->Items->GetDropedCount(item->Id) > 0;
}

void Money1Display::OnDropStart(const ItemCount&)
{
    // The event's own item is ignored. What counts is whether this counter's item is in flight, so
    // a drop of another kind does not lift it by itself.
    if (IsFlying(MainItem().get())) {
        MoveToTop();
    }
}

void Money1Display::OnDropFinish(const ItemCount&)
{
    // With several drops in the air the counter stays up until none of its item is left.
    if (!IsFlying(MainItem().get())) {
        MoveToBottom();
    }
}

void Money1Display::AddListeners()
{
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        UserItems& items = *Game::User->Items;
        _dropStart = items.OnDropStartEvent.Subscribe([this](const ItemCount& itemCount) { OnDropStart(itemCount); });
        _dropFinish = items.OnDropFinishEvent.Subscribe([this](const ItemCount& itemCount) { OnDropFinish(itemCount); });
    }
    if (Game::User != nullptr && Game::User->BankPacks != nullptr) {
        _bankPacksUpdated = Game::User->BankPacks->OnUserBankPacksUpdatedEvent.Subscribe([this] { OnUserBankPacksUpdated(); });
    }
    _raycastDisposable.Dispose();
    if (WindowsController* windows = Game::Windows()) {
        _raycastDisposable = windows->CurrentScreen.Subscribe(
            [this](const engine::Handle<AbstractWindow>& window) { OnWindowChanged(window.Get()); });
    }
    // AdsListener and ListenToSuperOffer serve both adding and removing, which keeps the two sides
    // on the same events. A listener added here needs its counterpart in RemoveListeners.
    EventController::AddListener(AdsListener());
    ListenToSuperOffer(true);
}

void Money1Display::RemoveListeners()
{
    _dropStart.Dispose();
    _dropFinish.Dispose();
    _bankPacksUpdated.Dispose();
    _raycastDisposable.Dispose();
    EventController::RemoveListener(AdsListener());
    ListenToSuperOffer(false);
}

void Money1Display::OnWindowChanged(const AbstractWindow* window)
{
    if (_canvasGroup) {
        // The super windows name themselves with who opened them after their class.
        const bool underOffer = window != nullptr && window->ClassName().starts_with(SuperOfferWindow());
        // Only the alpha changes: the object stays active and keeps following the count under the
        // offer window.
        _canvasGroup->SetAlpha(underOffer ? 0.0f : 1.0f);
    }
}

void Money1Display::OnDestroy()
{
    _countDisposable.Dispose();
    _bankClicks.Dispose();
    RemoveListeners();
}

bool Money1Display::IsOnTop() const
{
    const HUD* hud = Game::HUD.Get();
    return hud != nullptr && hud->hudTopLayer && GetGameObject().Parent() == hud->hudTopLayer.Get();
}

void Money1Display::MoveToTop()
{
    HUD* hud = Game::HUD.Get();
    // The IsOnTop test matters: a second lift would record the top layer itself as the home
    // parent, and MoveToBottom could no longer find the way back.
    if (hud == nullptr || !hud->hudTopLayer || IsOnTop()) {
        return;
    }
    // Parent and index are read before SetParent changes them both.
    _contentParent = GetGameObject().Parent();
    _contentIndex = GetGameObject().GetSiblingIndex();
    GetGameObject().SetParent(hud->hudTopLayer.Get(), true);
    // The counter has no input raycaster of its own, so its buttons lock while it is lifted.
    _lockedButtonByTop = true;
    UpdateButtonRaycast();
}

void Money1Display::MoveToBottom()
{
    if (!IsOnTop()) {
        return;
    }
    // The home parent may have been destroyed meanwhile; the counter then stays where it is, but
    // its lock is still lifted.
    if (_contentParent) {
        GetGameObject().SetParent(_contentParent.Get(), true);
        // A sibling index is relative to the parent, so it is restored after the parent.
        GetGameObject().SetSiblingIndex(_contentIndex);
    }
    _lockedButtonByTop = false;
    UpdateButtonRaycast();
}

void Money1Display::LockButtonsByTutor(bool value)
{
    // Kept apart from the lift's flag, so that a landing drop cannot unlock buttons a tutorial
    // still holds.
    _lockedButtonByTutor = value;
    UpdateButtonRaycast();
}

void Money1Display::UpdateButtonRaycast()
{
    const bool enabled = ButtonsEnabled();
    for (const engine::Handle<engine::Button>& each : {button, plusButton}) {
        if (each) {
            each->SetInteractable(enabled);
        }
    }
}
