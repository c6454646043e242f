/*
 * Merges server records into several indexed positions with their old positions, sale texts and
 * icons, and answers lookups by index. Update writes this state, and after the positions change
 * ChooseBankItem picks the main one again. A lookup that finds nothing returns null or no value,
 * and callers must handle that.
 */
#include "User/Offers/UserOfferOfFewBankItems.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferOfFewBankItems.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/BankPositions/OfferOfFewBankItemsWindow.h"
#include "User/Offers/OfferBankPositions.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

void UserOfferOfFewBankItems::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferOfFewBankItems>(data);
    if (record.Pos) {
        // Positions are merged by index: a record with only index 2 leaves index 1 in place. The
        // sale and key maps further down are replaced whole.
        for (const auto& [index, id] : *record.Pos) {
            BankItems[index] = OfferBankPositions::GetById(id);
        }
        ChooseBankItem();
    }
    if (record.OldPos) {
        for (const auto& [index, id] : *record.OldPos) {
            oldPos[index] = OfferBankPositions::GetById(id);
        }
    }
    if (record.Sale) {
        sales = *record.Sale;
    }
    if (record.SaleKey) {
        saleKeys = *record.SaleKey;
    }
    if (record.End) {
        wasBuy = *record.End;
    }
    if (record.Icons) {
        icons = *record.Icons;
    }
    if (record.Data) {
        // Applied after the plain maps, so an entry here wins for its index; empty texts leave the
        // values above in place.
        for (const auto& [index, entry] : *record.Data) {
            if (!entry.Pos.empty()) {
                BankItems[index] = OfferBankPositions::GetByText(entry.Pos);
            }
            if (!entry.Sale.empty()) {
                sales[index] = entry.Sale;
            }
            if (entry.Icons) {
                icons[index] = *entry.Icons;
            }
        }
        ChooseBankItem();
    }
    if (!record.TitleKey.empty()) {
        TitleKey = record.TitleKey;
    }
    // A record the server sends without an activation time is meant to be seen.
    if (!record.Time) {
        NeedShow = true;
    } else if (record.NeedShow) {
        // A timed record without the flag leaves NeedShow as it was.
        NeedShow = *record.NeedShow;
    }
}

UserOffer::BankItemPtr UserOfferOfFewBankItems::GetPositionForItem(int itemIndex) const
{
    const auto found = BankItems.find(itemIndex);
    return found != BankItems.end() ? found->second : nullptr;
}

UserOffer::BankItemPtr UserOfferOfFewBankItems::GetOldPosForItem(int itemIndex) const
{
    const auto found = oldPos.find(itemIndex);
    return found != oldPos.end() ? found->second : nullptr;
}

std::optional<std::string> UserOfferOfFewBankItems::GetSaleForItem(int index) const
{
    const auto sale = sales.find(index);
    const auto key = saleKeys.find(index);
    // An empty key counts as no key. With a key the sale text is its argument, empty if there is
    // none; no value is returned only when both are missing.
    if (key != saleKeys.end() && !key->second.empty()) {
        return Game::Localize(key->second, {sale != sales.end() ? sale->second : std::string()});
    }
    return sale != sales.end() ? std::optional<std::string>(sale->second) : std::nullopt;
}

void UserOfferOfFewBankItems::LoadIconForItem(engine::Image* image, const Item* item, const UserBankItem* bankItem) const
{
    if (item == nullptr || bankItem == nullptr) {
        return;
    }
    if (const auto byPosition = icons.find(bankItem->Id); byPosition != icons.end()) {
        if (const auto path = byPosition->second.find(item->Id); path != byPosition->second.end()) {
            IconPlacer::LoadFromAssets(image, path->second).Done();
            return;
        }
    }
    // Reached when no path was found for this position and item, so the item's own image is used.
    IconPlacer::LoadItemImage(image, *item).Done();
}

void UserOfferOfFewBankItems::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferOfFewBankItemsWindow::Of(std::static_pointer_cast<UserOfferOfFewBankItems>(shared_from_this()), addLogParams);
}

std::optional<ServerLogsParams::Map> UserOfferOfFewBankItems::WithOfferId(
    std::optional<ServerLogsParams::Map> addLogParams) const
{
    // The map came by value, so an lvalue the caller passed stays as it was; an existing offer_id
    // is overwritten.
    if (!addLogParams) {
        addLogParams.emplace();
    }
    (*addLogParams)["offer_id"] = Id;
    return addLogParams;
}

void UserOfferOfFewBankItems::ChooseBankItem()
{
    // With no positions at all the earlier BankItem is kept.
    if (!BankItems.empty()) {
        BankItem = OfferBankPositions::Main(BankItems);
    }
}
