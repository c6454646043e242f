/*
 * Carries a purchase from the request to its answer and keeps the positions and store products it
 * draws on. Buy uses up the pending referrer, then goes either to the web network's payment
 * request or to the phone's store. Both ways end in Complete or Fail, which raise the bank's event
 * first and run the caller's callback after it. The answers hold the bank weakly and the position
 * by value, so if the bank is gone by then the event is lost but the callback still runs.
 * Positions belong to one bank, while the product list is shared by the whole process.
 */
#include "Static/Bank/UserBank.h"

#include "BuildSettings/GameConsts.h"
#include "Game.h"
#include "GameReloader.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/Subscription.h"
#include "Platform/Adapter/Implements/MobileAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BuyButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "User/UserData.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The separator goes in only once something has been joined: keys "a" and "b" give "a, b", and an
// empty map gives an empty text.
template <class Positions>
std::string JoinKeys(const Positions& positions)
{
    std::string joined;
    for (const auto& [key, value] : positions) {
        joined += (joined.empty() ? "" : ", ") + key;
    }
    return joined;
}

void Info(const std::string& line)
{
    engine::Log::Write(engine::LogLevel::Info, line);
}

// Null both before the platform object exists and while it has no purchases, so callers have one
// pointer to test.
AbstractStorePurchases* Store()
{
    return Game::Mobile != nullptr ? Game::Mobile->Purchases.get() : nullptr;
}

// The game runs in a web network's page: its adapter is not the phone's.
bool InWebNetwork()
{
    const AbstractSocialAdapter* adapter = Game::Social != nullptr ? Game::Social->Adapter.get() : nullptr;
    // A missing adapter counts as no web network, which sends Buy down the store path.
    return adapter != nullptr && dynamic_cast<const MobileAdapter*>(adapter) == nullptr;
}

// "ref", "lvl", "loc" and, when the referrer captured some, "bk_ref".
engine::json::Value PurchaseContext(const std::string& referer, const std::optional<ServerLogs::Params>& parameters)
{
    engine::json::Value context = engine::json::Value::object();
    context["ref"] = referer;
    const UserData* user = Game::User.get();
    // Level and group fall back to 0, so "lvl" and "loc" are present even without a player.
    context["lvl"] = user != nullptr && user->Level != nullptr ? user->Level->Id : 0;
    context["loc"] = user != nullptr ? user->Group : 0;
    if (parameters) {
        engine::json::Value captured = engine::json::Value::object();
        for (const auto& [key, value] : *parameters) {
            captured[key] = value;
        }
        // The captured parameters go in as one text value, not as a nested object.
        context["bk_ref"] = engine::json::ToText(captured);
    }
    return context;
}

// A payment, or a subscription for a position with a period, priced as the network counts.
std::shared_ptr<ISocialAction> NetworkPurchase(const UserBankItem& bankItem, engine::json::Value context)
{
    // Facebook is given the amount the position grants, other networks its money price: with Count
    // 100 and a price of 4.99, Facebook gets 100 and the others 4.99.
    const float amount = SocialNetwork::IsFacebook() ? static_cast<float>(bankItem.Count) : bankItem.SnMoney();
    const std::string id = std::to_string(bankItem.Id);
    // Period decides here, not the Time that UserBankItem::IsSubscription tests: 0 makes a single
    // payment, 1 or more a subscription.
    if (bankItem.Period >= 1) {
        return std::make_shared<Subscription>(
            bankItem.Name(), bankItem.Description(), id, amount, std::move(context));
    }
    return std::make_shared<Payment>(bankItem.Name(), bankItem.Description(), id, amount, std::move(context));
}

// The store's payment screen takes the focus away; meanwhile that must not count as leaving the game.
void LockFocus()
{
    // The key must be the one FocusRelease frees, or the lock would outlive the purchase.
    if (GameReloader* reloader = Game::GameReloader()) {
        reloader->OnApplicationFocus(true);
        reloader->UpdateLockOnce(UserBank::BANK_LOCK_KEY);
    }
}

// Releases the focus lock when the purchase's answer has been handled, whatever it ran into.
class FocusRelease {
public:
    FocusRelease() = default;
    FocusRelease(const FocusRelease&) = delete;
    FocusRelease& operator=(const FocusRelease&) = delete;
    // As a destructor this also runs when a listener or callback throws. The reloader is looked up
    // again here, not remembered from LockFocus.
    ~FocusRelease()
    {
        if (GameReloader* reloader = Game::GameReloader()) {
            reloader->UpdateUnlockAll(UserBank::BANK_LOCK_KEY);
        }
    }
};

} // namespace

std::string UserBank::IapPrefix()
{
    return Game::Consts != nullptr ? Game::Consts->IAP_Prefix : std::string();
}

std::optional<BankItem> UserBank::GetBankItemById(std::string_view id)
{
    // Each id is rebuilt for the comparison, so store products match by the prefix in force now.
    // The caller gets a copy, and changing it leaves BankItems as it was.
    auto found = std::find_if(BankItems.begin(), BankItems.end(), [id](const BankItem& item) { return item.Id() == id; });
    return found != BankItems.end() ? std::optional(*found) : std::nullopt;
}

std::shared_ptr<UserBankItem> UserBank::GetById(int id) const
{
    // Compares the position's own Id, not the map key. Positions are dereferenced untested, here
    // and in the other lookups, so All must hold no null pointer; Update stores none.
    for (const auto& [key, position] : All) {
        if (position->Id == id) {
            return position;
        }
    }
    return nullptr;
}

std::shared_ptr<UserBankItem> UserBank::GetByItem(const Item& item) const
{
    for (const auto& [key, position] : All) {
        // Compares addresses, so another Item object with the same id does not match.
        if (position->BuyItem().get() == &item) {
            return position;
        }
    }
    return nullptr;
}

std::shared_ptr<UserBankItem> UserBank::GetByProductId(std::string_view productId) const
{
    for (const auto& [key, position] : All) {
        if (position->ProductId() == productId) {
            return position;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<UserBankItem>> UserBank::GetAllByItemId(int itemId) const
{
    std::vector<std::shared_ptr<UserBankItem>> found;
    for (const auto& [key, position] : All) {
        std::shared_ptr<Item> item = position->BuyItem();
        // A position whose item the catalogue lacks is skipped, as is one that belongs to an
        // offer.
        if (item != nullptr && item->Id == itemId && position->OfferId.empty()) {
            found.push_back(position);
        }
    }
    // Sorts by the price after any exchange. Prices 5, 3, 5 come out as 3, 5, 5, with the two
    // fives still in map order.
    std::stable_sort(found.begin(), found.end(),
        [](const auto& left, const auto& right) { return left->SnMoney() < right->SnMoney(); });
    return found;
}

void UserBank::Update(const engine::json::Value& section)
{
    // Null keeps the current positions, whereas an empty object replaces them with none.
    if (section.is_null()) {
        return;
    }
    engine::json::Problems problems;
    auto positions = engine::json::FromJson<engine::json::OrderedMap<int, UserBankItem>>(section, &problems);
    if (!problems.empty()) {
        const std::string message = "[UserBank] The bank positions cannot be read: " + problems.front().ToString();
        engine::Log::Write(engine::LogLevel::Error, message);
        throw std::runtime_error(message);
    }
    // The new map is filled aside and moved into All last. Each position is a new shared object,
    // so whoever still holds an old one keeps it alive and unchanged.
    Positions read;
    for (auto& [id, position] : positions) {
        read.insert_or_assign(id, std::make_shared<UserBankItem>(std::move(position)));
    }
    All = std::move(read);
}

bool UserBank::UpdateMobilePositionsToInit(const MobilePositions* positions)
{
    if (positions == nullptr) {
        return false;
    }
    Info("UpdateMobilePositionsToInit");
    Info("Bank position given: " + JoinKeys(*positions));
    bool added = false;
    for (const auto& [key, position] : *positions) {
        // Works on a copy, because the key has to be set and the given map is const. The check
        // below uses the full id: with prefix "p_", key "5" is added unless "p_5" is already
        // known.
        BankItem item = position;
        item.SetId(key, false);
        if (!GetBankItemById(item.Id())) {
            BankItems.push_back(std::move(item));
            added = true;
        }
    }
    return added;
}

bool UserBank::UpdateRealPos(const RealPositions* positions)
{
    if (positions == nullptr) {
        return false;
    }
    Info("UpdateRealPos");
    Info("RealPoses: " + JoinKeys(*positions));
    bool named = false;
    for (const auto& [key, value] : *positions) {
        // An empty key names no product, so it is neither registered nor counted in the result.
        if (key.empty()) {
            continue;
        }
        named = true;
        if (!GetBankItemById(key)) {
            // Only the key is kept; the value beside it is not read, and tier and store code stay
            // at their defaults.
            BankItem item;
            item.SetId(key, true);
            BankItems.push_back(std::move(item));
        }
    }
    return named;
}

void UserBank::SetRef(std::string refName)
{
    curRef = std::move(refName);
    // Taken now and not in Buy, so a panel logged between the two does not change what the
    // purchase reports.
    refParams = ServerLogs::GetLastLogParams();
}

void UserBank::SetRefNull()
{
    curRef.clear();
    refParams.reset();
}

void UserBank::Buy(const UserBankItem& bankItem, Callback onComplete, Callback onError)
{
    Info("[UserBank] Buy BankItem " + std::to_string(bankItem.Id));
    ServerLogs::StartBuy(bankItem.Id);
    // Taken out before anything is started, so one referrer serves one purchase, and a Buy called
    // from a callback of this one begins without it.
    const std::string referer = std::move(curRef);
    const std::optional<ServerLogs::Params> parameters = std::move(refParams);
    // Still needed after the moves: a moved-from optional goes on counting as filled, and a
    // moved-from string has no defined content.
    SetRefNull();
    if (InWebNetwork()) {
        BuyInNetwork(bankItem, PurchaseContext(referer, parameters), onComplete, onError);
        return;
    }
    AbstractStorePurchases* store = Store();
    // The error callback runs here before Buy returns. The focus lock has not been taken yet, so
    // there is none to release.
    if (store == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "[UserBank] No store to buy " + bankItem.ProductId());
        Fail(this, bankItem, onError);
        return;
    }
    // Comes before the request, so the lock is already held however soon the store answers.
    LockFocus();
    // Works only while a shared_ptr owns the bank; otherwise this is empty and the answer raises
    // no bank event.
    std::weak_ptr<UserBank> self = weak_from_this();
    store->MakePurchase(bankItem.ProductId(), bankItem, referer, parameters,
        [self, bankItem, onComplete] { OnPurchaseCompleted(self, bankItem, onComplete); },
        [self, bankItem, onError] { OnPurchaseFailed(self, bankItem, onError); });
}

void UserBank::BuyInNetwork(
    const UserBankItem& bankItem, engine::json::Value context, Callback onComplete, Callback onError)
{
    const bool subscription = bankItem.Period >= 1;
    std::weak_ptr<UserBank> self = weak_from_this();
    // Game::Social is not null here, since Buy comes this way only after InWebNetwork found its
    // adapter. No focus lock was taken, so the answers go to Complete and Fail directly, without a
    // FocusRelease.
    Game::Social->Request(NetworkPurchase(bankItem, std::move(context)))
        .Done(
            [self, bankItem, onComplete, subscription](const engine::json::Value&) {
                Info(subscription ? "[UserBank] get subscription data" : "[UserBank] get bank data");
                Complete(self.lock(), bankItem, onComplete);
            },
            [self, bankItem, onError](const std::exception_ptr&) {
                Info("[UserBank] cancel payment");
                Fail(self.lock().get(), bankItem, onError);
            });
}

void UserBank::OnPurchaseCompleted(
    const std::weak_ptr<UserBank>& bank, const UserBankItem& bankItem, const Callback& onComplete)
{
    // Declared first so that it is destroyed last, after the listeners and the callback have run.
    FocusRelease release;
    Info("[UserBank] Purchase completed");
    Complete(bank.lock(), bankItem, onComplete);
}

// The shared pointer keeps the bank alive to the end, even if a listener or the callback drops the
// player. An empty owner skips the event and the promise, but not the callback.
void UserBank::Complete(const std::shared_ptr<UserBank>& owner, const UserBankItem& bankItem, const Callback& onComplete)
{
    if (owner != nullptr) {
        owner->OnBuySuccess.Invoke(bankItem);
    }
    if (onComplete) {
        onComplete();
    }
    // Waiters come last, so the listeners and the callback have dealt with the purchase before the
    // promise resolves.
    if (owner != nullptr) {
        // Replaced first, so that whoever the payment wakes waits for the one after it.
        engine::Promise<void> paid = owner->WaitNextPayment;
        owner->WaitNextPayment = engine::Promise<void>();
        paid.Resolve();
    }
}

void UserBank::OnPurchaseFailed(
    const std::weak_ptr<UserBank>& bank, const UserBankItem& bankItem, const Callback& onError)
{
    FocusRelease release;
    // The temporary from lock() lives until Fail returns, so the raw pointer stays valid
    // throughout the call.
    Fail(bank.lock().get(), bankItem, onError);
}

// WaitNextPayment is left pending, so those waiting on it go on waiting for a purchase that
// succeeds.
void UserBank::Fail(UserBank* bank, const UserBankItem& bankItem, const Callback& onError)
{
    Info("[UserBank] Error on Purchase");
    if (bank != nullptr) {
        bank->OnBuyError.Invoke(bankItem);
    }
    if (onError) {
        onError();
    }
}

void UserBank::MakeBuyButton(
    BasicButton* button, engine::Text* text, engine::Image* image, const UserBankItem* bankItem, Callback onClick)
{
    if (button == nullptr) {
        return;
    }
    // Returns before anything is cleared, so the button keeps its old listeners and look.
    if (bankItem == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "Trying set buy button with null bank item");
        return;
    }
    // Without clearing, a button set up twice would run both actions on one click.
    button->OnDownCallback.Clear();
    button->onClick().Clear();
    if (image != nullptr && UserBankItem::CurrencyIsText) {
        image->GetGameObject().SetActive(false);
    }
    if (text != nullptr) {
        text->SetText(bankItem->Label());
    }
    button->onClick().Subscribe([onClick = std::move(onClick)](const engine::Unit&) {
        if (onClick) {
            onClick();
        }
    });
}

// A null button is passed on, not handled here: the shared overload returns on it.
void UserBank::MakeBuyButton(ButtonTextIcon* button, const UserBankItem* bankItem, Callback onClick)
{
    MakeBuyButton(button, button != nullptr ? button->TextField() : nullptr, button != nullptr ? button->Icon() : nullptr,
        bankItem, std::move(onClick));
}

void UserBank::MakeBuyButton(ButtonText* button, const UserBankItem* bankItem, Callback onClick)
{
    MakeBuyButton(button, button != nullptr ? button->TextField() : nullptr, nullptr, bankItem, std::move(onClick));
}

void UserBank::MakeBuyButton(BuyButton* button, const UserBankItem* bankItem, Callback onClick)
{
    // Done before the position is tested, so the button takes this look even when bankItem is
    // null.
    if (button != nullptr) {
        button->PrepareAsIconTextButton();
    }
    MakeBuyButton(button, button != nullptr ? button->Text() : nullptr, button != nullptr ? button->ItemIcon() : nullptr,
        bankItem, std::move(onClick));
}
