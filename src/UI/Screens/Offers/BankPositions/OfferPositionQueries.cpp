/*
 * Routes each question about a position to the offer's real kind, found by a run-time cast, since
 * the base offer type is all the callers hold. Each query tries the gift kind, then the
 * few-positions kind, and otherwise gives a fixed answer. Position works differently: it reads the
 * offer's own map, whatever the kind.
 */
#include "UI/Screens/Offers/BankPositions/OfferPositionQueries.h"

#include "GameLogger.h"
#include "User/Offers/UserOfferDOGift.h"
#include "User/Offers/UserOfferOfFewBankItems.h"

#include <string>

namespace {

// A dynamic_cast of a null pointer gives null, so a missing offer falls through to the default
// answers and the queries need no null check.
const UserOfferDOGift* AsGift(const UserOffer* offer) { return dynamic_cast<const UserOfferDOGift*>(offer); }

const UserOfferOfFewBankItems* AsFew(const UserOffer* offer)
{
    return dynamic_cast<const UserOfferOfFewBankItems*>(offer);
}

} // namespace

bool OfferPositionQueries::Answers(const UserOffer* offer)
{
    return AsGift(offer) != nullptr || AsFew(offer) != nullptr;
}

bool OfferPositionQueries::GetWasBuy(const UserOffer* offer, int index)
{
    if (const auto* gift = AsGift(offer)) {
        return gift->GetWasBuy(index);
    }
    if (const auto* few = AsFew(offer)) {
        return few->GetWasBuy(index);
    }
    return true;
}

std::optional<std::string> OfferPositionQueries::GetSale(const UserOffer* offer, int index)
{
    if (const auto* gift = AsGift(offer)) {
        return gift->GetSaleForItem(index);
    }
    if (const auto* few = AsFew(offer)) {
        return few->GetSaleForItem(index);
    }
    return std::nullopt;
}

UserOffer::BankItemPtr OfferPositionQueries::GetOldPos(const UserOffer* offer, int index)
{
    if (const auto* gift = AsGift(offer)) {
        return gift->GetOldPosForItem(index);
    }
    if (const auto* few = AsFew(offer)) {
        return few->GetOldPosForItem(index);
    }
    return nullptr;
}

// For any other kind neither branch runs, and the image keeps what it was showing.
void OfferPositionQueries::LoadIcon(
    const UserOffer* offer, engine::Image* image, const Item* item, const UserBankItem* bankItem)
{
    if (const auto* gift = AsGift(offer)) {
        gift->LoadIconForItem(image, item, bankItem);
    } else if (const auto* few = AsFew(offer)) {
        few->LoadIconForItem(image, item, bankItem);
    }
}

UserOffer::BankItemPtr OfferPositionQueries::Position(const UserOffer& offer, int index)
{
    const auto found = offer.BankItems.find(index);
    // A missing key and a key holding a null position are treated alike. With keys 1 and 2, asking
    // for 3 logs a warning and returns null, so callers must check the result.
    if (found == offer.BankItems.end() || found->second == nullptr) {
        GameLogger::warning(
            "Offer " + std::to_string(offer.Id) + " has no bank position under key " + std::to_string(index));
        return nullptr;
    }
    return found->second;
}
