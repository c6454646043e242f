#include "tools/devserver/OfferPaymentRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <array>

namespace devserver {

namespace {

struct OfferKind {
    const char* Type;
    // Whether the offer sells the bank position.
    bool (*Sells)(const Json& offer, std::int64_t position);
    std::string (*Refusal)(const Json& record, const Json& offer);
    void (*Credit)(Json& record, const std::string& offerKey, Json& offer, Json& answer);
};

bool SellsOwnPosition(const Json& offer, std::int64_t position) { return IntegerField(offer, "pos") == position; }

bool SellsListedPosition(const Json& offer, std::int64_t position)
{
    const Json* positions = ObjectField(offer, "pos");
    if (positions == nullptr) {
        return false;
    }
    for (const auto& [number, id] : positions->items()) {
        if (id.is_number_integer() && id.get<std::int64_t>() == position) {
            return true;
        }
    }
    return false;
}

std::int64_t FirstThreshold(const Json& offer)
{
    const Json* thresholds = ObjectField(offer, "th");
    if (thresholds == nullptr || thresholds->empty()) {
        return 0;
    }
    const Json& first = thresholds->begin().value();
    return first.is_number_integer() ? first.get<std::int64_t>() : 0;
}

std::string PiggyRefusal(const Json& record, const Json& offer)
{
    const std::int64_t saved = HeldItems::Count(record, IntegerField(offer, "item").value_or(0));
    return saved < FirstThreshold(offer) ? "payment: the piggy bank is not filled to its first threshold" : "";
}

void PiggyCredit(Json& record, const std::string&, Json& offer, Json& answer)
{
    const auto item = IntegerField(offer, "item");
    if (!item) {
        return;
    }
    HeldItems::Add(record, *item, -HeldItems::Count(record, *item));
    RecordLookups::ChangedUser(answer, record)["items"][std::to_string(*item)] = 0;
}

std::string NoRefusal(const Json&, const Json&) { return {}; }

void VipCredit(Json& record, const std::string& offerKey, Json& offer, Json& answer)
{
    offer["s"] = 1;
    RecordLookups::ChangedUser(answer, record)["action"][offerKey] = offer;
}

constexpr std::array<OfferKind, 2> Kinds{{
    {"pb", &SellsOwnPosition, &PiggyRefusal, &PiggyCredit},
    {"vipsn", &SellsListedPosition, &NoRefusal, &VipCredit},
}};

struct Seller {
    std::string Key;
    const OfferKind* Kind = nullptr;
};

// The key of the offer selling the position and its kind; no kind for a plain position.
Seller FindSeller(const Json& record, std::int64_t position)
{
    const Json* offers = ObjectField(record, "action");
    if (offers == nullptr) {
        return {};
    }
    for (const auto& [key, offer] : offers->items()) {
        for (const OfferKind& kind : Kinds) {
            if (offer.is_object() && TextField(offer, "type") == kind.Type && kind.Sells(offer, position)) {
                return {key, &kind};
            }
        }
    }
    return {};
}

} // namespace

std::string OfferPaymentRules::Refusal(const Json& record, std::int64_t position)
{
    const Seller seller = FindSeller(record, position);
    return seller.Kind != nullptr ? seller.Kind->Refusal(record, record["action"][seller.Key]) : std::string();
}

void OfferPaymentRules::Credit(Json& record, std::int64_t position, Json& answer)
{
    const Seller seller = FindSeller(record, position);
    if (seller.Kind != nullptr) {
        seller.Kind->Credit(record, seller.Key, record["action"][seller.Key], answer);
    }
}

} // namespace devserver
