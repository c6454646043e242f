/*
 * Merges the record's indexed entries into per-index maps that the getters read. Indexes absent
 * from a record keep what they had, and purchases go out under one referrer built from bankRef and
 * the offer's id.
 */
#include "User/Offers/UserOfferDynamicBankItems.h"

#include "Network/Queries/ServerObjects/Offers/ServerOfferBankItem.h"
#include "User/Offers/OfferBankPositions.h"

#include <charconv>

std::optional<std::string> UserOfferDynamicBankItems::GetSaleForItem(int index) const
{
    const auto sale = sales.find(index);
    return sale != sales.end() ? std::optional<std::string>(sale->second) : std::nullopt;
}

UserOffer::BankItemPtr UserOfferDynamicBankItems::GetOldPosForItem(int itemIndex) const
{
    const auto found = oldPos.find(itemIndex);
    return found != oldPos.end() ? found->second : nullptr;
}

void UserOfferDynamicBankItems::BuyBankItem(const UserBankItem* userBankItem, Callback onComplete, Callback onError)
{
    BuyWithRef(userBankItem, bankRef() + std::to_string(Id), std::move(onComplete), std::move(onError));
}

void UserOfferDynamicBankItems::ApplyData(const Entries& data)
{
    for (const auto& [index, entry] : data) {
        // The kind's own hook runs before the shared keys, so it still sees this index's earlier
        // values.
        ApplyEntry(index, entry);
        if (!entry.Pos.empty()) {
            BankItems[index] = OfferBankPositions::GetByText(entry.Pos);
        }
        // An empty "buy" removes the bought mark, while an empty position or sale leaves the old
        // value.
        if (entry.Buy.empty()) {
            wasBuy.erase(index);
        } else {
            // "2" stores 2; text that is no number stores 0 and still counts as bought, since
            // GetWasBuy checks only for the key.
            int bought = 0;
            std::from_chars(entry.Buy.data(), entry.Buy.data() + entry.Buy.size(), bought);
            wasBuy[index] = bought;
        }
        if (!entry.Sale.empty()) {
            sales[index] = entry.Sale;
        }
        if (entry.Icons) {
            icons[index] = *entry.Icons;
        }
    }
    // Chosen after the loop, so that the choice sees every updated index.
    if (!BankItems.empty()) {
        BankItem = OfferBankPositions::Main(BankItems);
    }
}
