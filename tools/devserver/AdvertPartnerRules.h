#pragma once
// The game server's rules for an advert partner's rewarded advert on a stored
// player record ("adprtntr" once watched, "adprtntr_cancel" when refused).
// The player's advert points live in "adverts" by point id, each with its
// "partners" ({"id" the partner's point at the server, "partner", "available",
// "reward" {"items"}}), "cnt" views left and "max". A watched advert pays the
// partner's reward items once: the reward goes, the partner is no longer
// available and the point has one view fewer left (never below none); the
// answer's "drop" shows the reward without adding it again. A refusal only withdraws the
// partner's offer. A watched advert naming no offering partner gets the
// empty-video answer ("ad" {"error": "1"}) and changes nothing; a show report
// ("act" "show", a native advert shown, or any report of a banner or native
// advert point, 95 to 107) is acknowledged and pays nothing. A
// building's advert speed-up ("objbuild_speedup") needs "adp_id" to name an
// offering partner of the point of the building level's "advert_id": it cuts
// the level's "advert_time" seconds off the construction (ending it when that
// is all that is left, or without an "advert_time") and withdraws that partner
// as a watched advert does. A point may do more once its advert is watched
// (the fair's point ends the airship's flight): such a point's partner offers
// it while available, even with no reward items.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace devserver {

class AdvertPartnerRules {
public:
    using Clock = std::function<std::int64_t()>;

    explicit AdvertPartnerRules(Json entities = Json::object(), Clock clock = {})
        : _entities(std::move(entities)), _clock(std::move(clock))
    {
    }

    // What a watched advert of the point does besides paying its partner's
    // items: it changes the record and adds what changed to the answer.
    using PointEffect = std::function<void(Json& record, Json& answer)>;
    void SetPointEffect(std::int64_t pointId, PointEffect effect) { _pointEffects[std::to_string(pointId)] = std::move(effect); }

    Json Watched(Json& record, const Json& request) const;
    Json Cancel(Json& record, const Json& request) const;
    Json SpeedUpBuild(Json& record, const Json& request) const;
    // Another command's advert variant: "adp_id" must name a partner offering
    // the point `pointId`, which is then withdrawn as a watched advert is.
    static bool UseWatchedAdvert(Json& record, const Json& request, std::int64_t pointId);
    // The same for a command that also pays the partner's reward: its items,
    // taken before the withdrawal, or none when no partner offers the point.
    // A request with advert options but no "adp_id" ("tp" only) uses the
    // point's first offering partner.
    static std::optional<Json> UseWatchedAdvertReward(Json& record, const Json& request, std::int64_t pointId);
    // Whether the partner of that id offers the point's reward now.
    static bool OffersPoint(const Json& record, std::optional<std::int64_t> partnerId, std::int64_t pointId);

private:
    // The point and its partner of the request's "id" while the partner offers a reward, or none.
    struct Offer {
        Json* Point = nullptr;
        Json* Partner = nullptr;
    };
    // Within the point of `pointKey` only, when one is given.
    static Offer OfferOf(Json& record, std::optional<std::int64_t> partnerId, const std::string& pointKey = {});
    // The first partner of the point that offers a reward, or none.
    static Offer FirstOfferOf(Json& record, const std::string& pointKey);
    // The catalogue's entry of the stored object's level, or none.
    const Json* BuildLevel(Json& record, std::int64_t areaId, std::int64_t objectId) const;
    // The construction's end after the cut: 1 (built) once nothing would be left.
    std::int64_t EndAfterCut(std::int64_t end, const Json& level) const;
    // The partner stops offering; the answer carries the point and the items.
    static Json Withdraw(Json& record, const Offer& offer);
    // The partner of that id, still available, of a point with an effect; or none.
    Offer EffectOfferOf(Json& record, std::optional<std::int64_t> partnerId) const;
    // The effect of the offer's point, or none.
    const PointEffect* EffectOf(const Json& record, const Offer& offer) const;

    Json _entities;
    Clock _clock;
    std::map<std::string, PointEffect> _pointEffects;
};

} // namespace devserver
