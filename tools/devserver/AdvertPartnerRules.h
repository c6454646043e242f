#pragma once
// The game server's rules for an advert partner's rewarded advert on a stored
// player record ("adprtntr" once watched, "adprtntr_cancel" when refused).
// The player's advert points live in "adverts" by point id, each with its
// "partners" ({"id" the partner's point at the server, "partner", "available",
// "reward" {"items"}}), "cnt" views used and "max". A watched advert pays the
// partner's reward items once: the reward goes, the partner is no longer
// available and the point counts the view. A refusal only withdraws the
// partner's offer. A request naming no offering partner is refused and
// changes nothing.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class AdvertPartnerRules {
public:
    Json Watched(Json& record, const Json& request) const;
    Json Cancel(Json& record, const Json& request) const;

private:
    // The point and its partner of the request's "id" while the partner offers a reward, or none.
    struct Offer {
        Json* Point = nullptr;
        Json* Partner = nullptr;
    };
    static Offer OfferOf(Json& record, const Json& request);
    // The partner stops offering; the answer carries the point and the items.
    static Json Withdraw(Json& record, const Offer& offer);
};

} // namespace devserver
