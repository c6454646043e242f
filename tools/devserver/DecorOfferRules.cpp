/*
 * Sells what a decor offer holds: it takes the price from the player's items, then removes the
 * lock from shop entries or stores the bought entity. Serves tells a caller whether the request's
 * offer belongs here, and TakePrize then branches on the offer's type. Both purchases test
 * everything before the first change to the record, so a refusal leaves items and offer untouched.
 * A success answers with the sections a purchase can alter.
 */
#include "tools/devserver/DecorOfferRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

namespace {

Json DecorChanges(const Json& record) { return RecordLookups::ChangedSections(record, {"items", "store", "shop", "action"}); }

void UnlockShopEntry(Json& record, std::int64_t shopId)
{
    // A record without a "shop" object, or without this entry, is left alone. The checks also keep
    // operator[] from creating an empty entry for an unknown id.
    Json* shop = record.contains("shop") && record["shop"].is_object() ? &record["shop"] : nullptr;
    const std::string id = std::to_string(shopId);
    if (shop != nullptr && shop->contains(id) && (*shop)[id].is_object()) {
        (*shop)[id].erase("unlock");
    }
}

// The price as a list of item counts; empty without one.
Json PriceList(const Json& owner)
{
    // A single object is wrapped so callers handle one shape: {"5": 2} becomes [{"5": 2}]. Without
    // "its" the loop below adds nothing and the list stays empty.
    if (const Json* price = ObjectField(owner, "its")) {
        return Json::array({*price});
    }
    // The chapter decor's price comes as a list of item counts.
    Json prices = Json::array();
    for (const Json& price : ArrayField(owner, "its")) {
        if (price.is_object()) {
            prices.push_back(price);
        }
    }
    return prices;
}

} // namespace

bool DecorOfferRules::Serves(const Json& record, const Json& request)
{
    const Json* offer = RecordLookups::OfferOfRequest(record, request);
    const std::string type = offer != nullptr ? TextField(*offer, "type") : std::string();
    // An offer that was not found leaves the type empty, which matches neither constant.
    return type == ChapterType || type == StoryType;
}

Json DecorOfferRules::TakePrize(Json& record, const Json& request) const
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    if (offer == nullptr) {
        return ErrorAnswer("actionrwrs names no decor offer of the player");
    }
    // Any type other than the chapter's goes to the tender purchase, so callers should ask Serves
    // first.
    return TextField(*offer, "type") == ChapterType ? BuyChapter(record, *offer) : BuyTender(record, *offer, request);
}

Json DecorOfferRules::BuyChapter(Json& record, Json& offer) const
{
    const Json price = PriceList(offer);
    const Json shopList = ArrayField(offer, "shop_list");
    // This also stops a second purchase, because a sale empties "shop_list" below. Unlike a
    // tender, a chapter without a price is refused and not given away.
    if (price.empty() || shopList.empty()) {
        return ErrorAnswer("actionrwrs: the chapter decor offer sells nothing");
    }
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("actionrwrs: the player cannot pay the chapter decor");
    }
    HeldItems::AddAll(record, price, -1);
    for (const Json& shopId : shopList) {
        if (shopId.is_number_integer()) {
            UnlockShopEntry(record, shopId.get<std::int64_t>());
        }
    }
    // Everything is sold: the offer has nothing left to show.
    offer["shop_list"] = Json::array();
    return DecorChanges(record);
}

Json DecorOfferRules::BuyTender(Json& record, Json& offer, const Json& request) const
{
    const auto tenderId = IntegerField(request, "p");
    Json* tenders = offer.contains("data") && offer["data"].is_object() ? &offer["data"] : nullptr;
    const std::string id = tenderId ? std::to_string(*tenderId) : std::string();
    // The steps run from left to right, so the tender is looked up only in a real "data" object,
    // and a missing id is not created. The pointer leads into the record, which lets "taken" be
    // stored below.
    Json* tender = tenders != nullptr && tenders->contains(id) && (*tenders)[id].is_object() ? &(*tenders)[id] : nullptr;
    if (tender == nullptr) {
        return ErrorAnswer("actionrwrs names no tender of the decor offer");
    }
    if (IntegerField(*tender, "pos").value_or(0) > 0) {
        return ErrorAnswer("actionrwrs: a bank tender is bought through the store");
    }
    const Json price = PriceList(*tender);
    // "taken" is set for free tenders only, so a tender with a price may be bought again while the
    // player can pay.
    if (price.empty() && tender->value("taken", false)) {
        return ErrorAnswer("actionrwrs: the free tender was taken");
    }
    if (!HeldItems::HoldsAll(record, price)) {
        return ErrorAnswer("actionrwrs: the player cannot pay the tender");
    }
    HeldItems::AddAll(record, price, -1);
    if (price.empty()) {
        (*tender)["taken"] = true;
    }
    // "eid" and "shop" are independent: a tender may store one entity, unlock a shop entry, or do
    // both.
    if (const auto entity = IntegerField(*tender, "eid")) {
        HeldItems::StoreEntities(record, Json::array({Json{{"ent_id", *entity}, {"cnt", 1}}}));
    }
    if (const auto shopId = IntegerField(*tender, "shop")) {
        UnlockShopEntry(record, *shopId);
    }
    return DecorChanges(record);
}

} // namespace devserver
