#pragma once
// An offer that sells a handful of bank positions in one window, each under
// an index (1, 2, 3 ...): its position, and maybe a crossed-out old position,
// a sale label, item icons of its own and the server's bought mark. Records
// add or replace positions; none is ever taken away.

#include "User/Offers/UserOffer.h"

#include "engine/json/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>

class Item;
class UserBankItem;

namespace engine {
class Image;
}

class UserOfferOfFewBankItems : public UserOffer {
public:
    template <class V>
    using ByIndex = engine::json::OrderedMap<int, V>;
    using IconsByItem = ByIndex<std::string>;

    explicit UserOfferOfFewBankItems(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferOfFewBankItems"; }
    bool NeedShowIcon() const override { return IsAvailable() && NeedShow; }
    std::string bankRef() const override { return "money_23_offer_"; }
    void Update(const nlohmann::ordered_json& data) override;
    // The coin and community kinds share the plain window.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    // Whether the position of that index is bought.
    virtual bool GetWasBuy(int index) const { return wasBuy.contains(index); }
    BankItemPtr GetPositionForItem(int itemIndex) const;
    BankItemPtr GetOldPosForItem(int itemIndex) const;
    // The label wrapped in its localised sale key when it has one (an empty
    // label without one), else the label; none without either.
    std::optional<std::string> GetSaleForItem(int index) const;
    // The icon this offer names for the item in that position, else the item's own.
    void LoadIconForItem(engine::Image* image, const Item* item, const UserBankItem* bankItem) const;

    ByIndex<BankItemPtr> oldPos;
    ByIndex<int> wasBuy;
    ByIndex<std::string> sales;
    ByIndex<std::string> saleKeys;
    // By bank-position id, then item id.
    ByIndex<IconsByItem> icons;
    // Suffix of the window's title picture.
    std::optional<std::string> TitleKey;

protected:
    // The log parameters with "offer_id" added, made when there were none.
    std::optional<ServerLogsParams::Map> WithOfferId(std::optional<ServerLogsParams::Map> addLogParams) const;

private:
    void ChooseBankItem();
};
