/*
 * Sells a VIP subscription through a list of price rows and reports the choice by a promise. Init
 * fills the texts, rows and buttons from the offer; a click on a row picks the bank item at its
 * position and enables the buy button. Buying resolves closePromise with that item and closes the
 * window, while closing in another way resolves it with null. Restoring asks the mobile store
 * about the products of the listed rows.
 */
#include "UI/Screens/Offers/OfferVipWindowSN.h"

#include "Game.h"
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "Platform/Mobile/Purchases/IStoreProduct.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/SystemBrowser.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Settings.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/Screens/InfoScreenExtensions.h"
#include "UI/Screens/Offers/VipPriceItem.h"
#include "UI/Screens/Offers/VipPropertiesItem.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferVipSN.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <array>
#include <exception>
#include <utility>

namespace {

// Ordered by price position: 0 is the week, 1 the month, 2 the year.
constexpr std::array<const char*, 3> PERIOD_KEYS = {"per_week", "per_month", "per_year"};

// Null when there is no mobile platform or it has no purchases object; callers test for it.
AbstractStorePurchases* VipStore() { return Game::Mobile != nullptr ? Game::Mobile->Purchases.get() : nullptr; }

// The settings' link: its "key" names the button, its "url" is opened; a link
// the settings do not give hides its button rather than leave a blank one.
void WireLink(ButtonText* button, const std::optional<Settings::Links> Settings::*links, engine::CompositeDisposable& clicks)
{
    if (button == nullptr) {
        return;
    }
    const ::Settings* settings = Game::Settings();
    // The member pointer lets one function serve both links. The map is null when the settings are
    // absent or the chosen field is unset.
    const Settings::Links* map = settings != nullptr && (settings->*links) ? &*(settings->*links) : nullptr;
    // The default iterators are mere placeholders: shown tests the map first and never compares
    // them without one.
    const auto key = map != nullptr ? map->find("key") : Settings::Links::const_iterator();
    const auto url = map != nullptr ? map->find("url") : Settings::Links::const_iterator();
    const bool shown = map != nullptr && key != map->end() && url != map->end();
    button->GetGameObject().SetActive(shown);
    if (!shown) {
        return;
    }
    button->SetText(Utils::Localize(key->second));
    // The handler keeps its own copy of the address, so it does not depend on the settings map
    // later. The subscription joins the window's other clicks.
    clicks.Add(button->onClick().Subscribe([address = url->second](engine::Unit) { SystemBrowser::OpenURL(address); }));
}

} // namespace

OfferVipWindowSN* OfferVipWindowSN::Of(std::shared_ptr<UserOfferVipSN> userOffer)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(userOffer)) : nullptr;
}

OfferVipWindowSN* OfferVipWindowSN::Of(WindowsController& windows, std::shared_ptr<UserOfferVipSN> userOffer)
{
    return windows.ScreenChange<OfferVipWindowSN>(
        false, [&userOffer](OfferVipWindowSN& window) { window.Init(std::move(userOffer)); });
}

std::string OfferVipWindowSN::policyText() { return Utils::Localize("subscription_policy_and"); }

std::string OfferVipWindowSN::PeriodKey(int pos)
{
    // The range is checked before the cast, so a negative position cannot wrap round to a huge
    // index. Position 1 gives "per_month"; -1 and 3 give an empty string.
    return pos >= 0 && pos < static_cast<int>(PERIOD_KEYS.size()) ? PERIOD_KEYS[static_cast<std::size_t>(pos)] : "";
}

void OfferVipWindowSN::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    Title = TrainLayout::Text(root, "Title");
    TitleRight = TrainLayout::Text(root, "TitleRight");
    TextDown = TrainLayout::Text(root, "TextDown");
    ScrollDownContent = TrainLayout::Node(root, "ScrollDownContent");
    BtnBuy = TrainLayout::TextButton(root, "BtnBuy");
    BtnRestore = TrainLayout::TextButton(root, "BtnRestore");
    btnPolicy = TrainLayout::TextButton(root, "btnPolicy");
    btnTos = TrainLayout::TextButton(root, "btnTos");
    // Rows are stored in child order, and a row's index later serves as its bank item position, so
    // reordering the nodes changes which item each row stands for.
    for (engine::GameObject* row : TrainLayout::Children(root, "Prices")) {
        Prices.emplace_back(&VipPriceItem::On(*row));
    }
    for (engine::GameObject* row : TrainLayout::Children(root, "VipProperties")) {
        VipProperties.emplace_back(&VipPropertiesItem::On(*row));
    }
}

void OfferVipWindowSN::Init(std::shared_ptr<UserOfferVipSN> offer)
{
    userOffer = std::move(offer);
    if (userOffer == nullptr) {
        return;
    }
    WindowLayout::SetText(Title, userOffer->Title());
    WindowLayout::SetText(TitleRight, Utils::Localize("choose_subscription"));
    // The trial check looks only at position 0, the weekly item. Without a store, an item or a
    // known product there is no discount.
    const UserOffer::BankItemPtr weekly = BankItemAt(0);
    const AbstractStorePurchases* store = VipStore();
    const auto product = store != nullptr && weekly != nullptr ? store->GetProduct(weekly->ProductId()) : nullptr;
    needDiscount = product != nullptr && product->HasTrial();
    // needDiscount is set before the rows receive the window, so a row that reads it during init
    // finds the final value.
    for (std::size_t index = 0; index < Prices.size(); ++index) {
        if (VipPriceItem* row = Prices[index].Get()) {
            row->init(this, static_cast<int>(index));
        }
    }
    VipPropertiesItem::ShowAll(VipProperties, userOffer->GetSorted());
    WindowLayout::SetText(TextDown, policyText());
    if (ButtonText* buy = BtnBuy.Get()) {
        buy->SetText(Utils::Localize("to_subscribe"));
        // Earlier listeners are dropped first, so filling the window again does not make one click
        // act twice.
        buy->RemoveAllClickListeners();
        _clicks.Add(buy->onClick().Subscribe([this](engine::Unit) { onBtnClick(); }));
        // Buying stays disabled here; redrawButton enables it once a row with a bank item is
        // picked.
        buy->SetButtonEnabled(false);
    }
    if (ButtonText* restore = BtnRestore.Get()) {
        restore->SetText(Utils::Localize("payment_restore"));
        restore->RemoveAllClickListeners();
        _clicks.Add(restore->onClick().Subscribe([this](engine::Unit) { onRestoreClick(); }));
    }
    WireLink(btnPolicy.Get(), &Settings::PRIVACY_POLICY, _clicks);
    WireLink(btnTos.Get(), &Settings::TOS, _clicks);
}

UserOffer::BankItemPtr OfferVipWindowSN::BankItemAt(int pos) const
{
    if (userOffer == nullptr) {
        return nullptr;
    }
    // The lookup uses find so that asking for an unknown position adds no entry to the offer's
    // map.
    const auto found = userOffer->BankItems.find(pos);
    return found != userOffer->BankItems.end() ? found->second : nullptr;
}

void OfferVipWindowSN::onPriceItemClick(int pos)
{
    // A position without a bank item clears the earlier choice, and redrawButton then disables
    // buying.
    curBankItem = BankItemAt(pos);
    for (const auto& row : Prices) {
        if (VipPriceItem* price = row.Get()) {
            price->InitActive(price->Position() == pos);
        }
    }
    redrawButton();
}

void OfferVipWindowSN::redrawButton()
{
    if (ButtonText* buy = BtnBuy.Get()) {
        buy->SetText(Utils::Localize("to_subscribe"));
        buy->SetButtonEnabled(curBankItem != nullptr);
    }
}

void OfferVipWindowSN::onBtnClick()
{
    if (curBankItem == nullptr) {
        return;
    }
    if (WindowsController* windows = Controller.Get()) {
        windows->DispatchSomeWindowAction(this);
    }
    // The promise must be resolved with the item before Close, because Close answers a promise
    // that is still pending with null and the choice would be lost.
    if (closePromise.IsPending()) {
        closePromise.Resolve(curBankItem);
    }
    Close();
}

void OfferVipWindowSN::onRestoreClick()
{
    AbstractStorePurchases* store = VipStore();
    if (store == nullptr) {
        return;
    }
    std::vector<std::string> ids;
    for (std::size_t pos = 0; pos < Prices.size(); ++pos) {
        const UserOffer::BankItemPtr bankItem = BankItemAt(static_cast<int>(pos));
        // Positions without a bank item and products the store does not know are left out, so the
        // list may be shorter than the rows, or empty.
        if (bankItem != nullptr && store->GetProduct(bankItem->ProductId()) != nullptr) {
            ids.push_back(bankItem->ProductId());
        }
    }
    // The store may answer after the window is gone, so the callback keeps a handle and tests it
    // instead of holding this.
    engine::Handle<OfferVipWindowSN> self(this);
    store->RestorePayments(ids).Done(
        [self](const std::vector<std::string>& restored) {
            // When something was restored, this callback does nothing more and leaves the window
            // open.
            if (!restored.empty()) {
                return;
            }
            OfferVipWindowSN* window = self.Get();
            // The notice does not need the window: if it or its controller is gone, the game's own
            // controller opens the box.
            WindowsController* windows = window != nullptr && window->Controller ? window->Controller.Get() : Game::Windows();
            InfoScreen* box = windows != nullptr ? InfoScreenExtensions::OpenInfoWindow(
                                                       *windows, "attention", "no_active_subscriptions", true, std::nullopt, true)
                                                 : nullptr;
            if (box != nullptr) {
                box->AddButton(ButtonPrefab::GreenSquareButtonWithText, Utils::Localize("ok")).FinishAddingButtons();
            }
            // The window closes after the notice is opened, and through Close a pending promise
            // gets null. A failed restore, by contrast, is ignored and leaves the window as it
            // was.
            if (window != nullptr) {
                window->Close();
            }
        },
        [](const std::exception_ptr&) {});
}

void OfferVipWindowSN::Close()
{
    // Whoever waits on the promise gets an answer even if nothing was bought. After a purchase it
    // is no longer pending, so the chosen item stands.
    if (closePromise.IsPending()) {
        closePromise.Resolve(nullptr);
    }
    AbstractWindow::Close();
}

// The pointer is borrowed from the window's shared offer and is null while no offer is set.
UserOffer* OfferVipWindowSN::Offer() const { return userOffer.get(); }
