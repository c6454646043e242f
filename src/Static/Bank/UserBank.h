#pragma once
// The current player's bank: the positions the server sells to this player,
// the store products known so far, and the purchase of a position through the
// store. Made, as a shared object, by the current player's root
// (Game::User->Bank); main thread only.

#include "Network/Logs/ServerLogs.h"
#include "Static/Bank/BankItem.h"
#include "Static/Bank/UserBankItem.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BasicButton;
class BuyButton;
class ButtonText;
class ButtonTextIcon;
class Item;

namespace engine {
class Image;
class Text;
}

class UserBank : public std::enable_shared_from_this<UserBank> {
public:
    using Positions = engine::json::OrderedMap<int, std::shared_ptr<UserBankItem>>;
    using MobilePositions = engine::json::OrderedMap<std::string, BankItem>;
    using RealPositions = engine::json::OrderedMap<std::string, engine::json::Value>;
    using Callback = std::function<void()>;

    // The reload lock held while the store's payment screen has the focus.
    static constexpr std::string_view BANK_LOCK_KEY = "UserBank";

    // Every store product known so far. It belongs to the process, not to a
    // player: it survives reloads and only grows, so a product once registered
    // stays registered.
    static inline std::vector<BankItem> BankItems;

    // The build's in-app prefix; empty before the build constants exist.
    static std::string IapPrefix();
    // The first known store product of that product id.
    static std::optional<BankItem> GetBankItemById(std::string_view id);

    // --- Positions

    // The first position of that id, in map order; none without one.
    std::shared_ptr<UserBankItem> GetById(int id) const;
    // The first position selling that very item.
    std::shared_ptr<UserBankItem> GetByItem(const Item& item) const;
    std::shared_ptr<UserBankItem> GetByProductId(std::string_view productId) const;
    // The plain positions (no offer) selling the item of that id, cheapest first;
    // equal prices keep map order.
    std::vector<std::shared_ptr<UserBankItem>> GetAllByItemId(int itemId) const;

    // --- Server data

    // "bank": an object of positions by id that replaces All whole; none
    // changes nothing. A section that does not read is logged and thrown, and
    // All stays as it was.
    void Update(const engine::json::Value& section);
    // "bank_pos": adds the store positions not known yet; true when one was added.
    bool UpdateMobilePositionsToInit(const MobilePositions* positions);
    // "real_bank_pos": adds the real-money products not known yet; true when the
    // section named any product, known or not.
    bool UpdateRealPos(const RealPositions* positions);

    // --- Purchases

    // Names the place of the next purchase and keeps the parameters of the last logged panel.
    void SetRef(std::string refName);
    void SetRefNull();
    // Buys the position through the store, or in a web network's page through the
    // network's payment. Either callback may be empty. The focus the store's
    // payment screen takes does not pause the game meanwhile.
    void Buy(const UserBankItem& bankItem, Callback onComplete = nullptr, Callback onError = nullptr);

    // Makes the button the buy button of the position: its old click listeners
    // go, the image hides, the text shows the price label and a click runs
    // `onClick`. The purchase is the caller's to start.
    static void MakeBuyButton(BasicButton* button, engine::Text* text, engine::Image* image,
        const UserBankItem* bankItem, Callback onClick = nullptr);
    static void MakeBuyButton(ButtonTextIcon* button, const UserBankItem* bankItem, Callback onClick = nullptr);
    // A text button has no image to hide.
    static void MakeBuyButton(ButtonText* button, const UserBankItem* bankItem, Callback onClick = nullptr);
    // A shop price button, first given the plain icon-and-text look.
    static void MakeBuyButton(BuyButton* button, const UserBankItem* bankItem, Callback onClick = nullptr);

    // The current positions by id, in the order the server sent them.
    Positions All;
    // The referrer of the next purchase and the log parameters it captured.
    std::string curRef;
    std::optional<ServerLogs::Params> refParams;

    engine::Event<const UserBankItem&> OnBuySuccess;
    engine::Event<const UserBankItem&> OnBuyError;
    // Resolved by the next successful purchase, then replaced by a new pending one.
    engine::Promise<void> WaitNextPayment;

private:
    // The store's answers may come after the player, and with it the bank, is gone.
    static void OnPurchaseCompleted(
        const std::weak_ptr<UserBank>& bank, const UserBankItem& bankItem, const Callback& onComplete);
    static void Complete(
        const std::shared_ptr<UserBank>& owner, const UserBankItem& bankItem, const Callback& onComplete);
    void BuyInNetwork(const UserBankItem& bankItem, engine::json::Value context, Callback onComplete, Callback onError);
    static void OnPurchaseFailed(
        const std::weak_ptr<UserBank>& bank, const UserBankItem& bankItem, const Callback& onError);
    static void Fail(UserBank* bank, const UserBankItem& bankItem, const Callback& onError);
};
