#pragma once
// A dynamic-content offer that sells several indexed positions read from its
// record's "data": per index a bank position, a sale label, icon names and the
// server's bought mark. Every purchase carries the offer's id, whichever
// position is bought.

#include "User/Offers/UserOfferDynamicContent.h"

#include "engine/json/OrderedMap.h"

#include <optional>
#include <string>

struct ServerOfferBankItem;

class UserOfferDynamicBankItems : public UserOfferDynamicContent {
public:
    template <class V>
    using ByIndex = engine::json::OrderedMap<int, V>;
    using Entries = ByIndex<ServerOfferBankItem>;

    static constexpr const char* VENDER_ANIMATION = "offer_vender_girl";

    explicit UserOfferDynamicBankItems(int id) : UserOfferDynamicContent(id, VENDER_ANIMATION) {}

    bool GetWasBuy(int index) const { return wasBuy.contains(index); }
    std::optional<std::string> GetSaleForItem(int index) const;
    BankItemPtr GetOldPosForItem(int itemIndex) const;
    // The referrer is `bankRef` and the offer's id.
    void BuyBankItem(const UserBankItem* userBankItem, Callback onComplete, Callback onError) override;

    ByIndex<std::string> sales;
    // By index, then item id.
    ByIndex<ByIndex<std::string>> icons;
    // The server's "buy" value per bought index.
    ByIndex<int> wasBuy;
    // Never filled for these kinds.
    ByIndex<BankItemPtr> oldPos;

protected:
    // Applies the entries in their order, then chooses the offer's position.
    void ApplyData(const Entries& data);
    // What a kind reads beyond the shared keys of an entry.
    virtual void ApplyEntry(int /*index*/, const ServerOfferBankItem& /*entry*/) {}
};
