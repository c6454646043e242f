#include "tools/devserver/TutorRewardRules.h"

#include "tools/devserver/AdvertPartnerRules.h"
#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <utility>

namespace devserver {

bool TutorRewardRules::Serves(const Json& record, const Json& request)
{
    const Json* offer = RecordLookups::OfferOfRequest(record, request);
    return offer != nullptr && TextField(*offer, "type") == Type;
}

Json TutorRewardRules::Claim(Json& record, const Json& request) const
{
    Json* offer = RecordLookups::OfferOfRequest(record, request);
    const std::int64_t now = _clock();
    if (offer == nullptr || IntegerField(*offer, "tm").value_or(0) <= now) {
        return ErrorAnswer("actionrwrs: the tutorial reward is over");
    }
    // A claim after an advert pays only for a watched advert of the offer's
    // point, and pays that partner's reward on top of the offer's.
    // The client's claim names the advert by its options ("tp") and leaves "adp_id" out.
    const bool byAdvert = request.contains("adp_id") || request.contains("tp");
    Json reward = ArrayField(*offer, "rits");
    if (byAdvert) {
        const auto point = IntegerField(*offer, "advert_id");
        const std::optional<Json> partnerReward =
            point ? AdvertPartnerRules::UseWatchedAdvertReward(record, request, *point) : std::nullopt;
        if (!partnerReward) {
            return ErrorAnswer("actionrwrs: no watched advert of the tutorial reward's point");
        }
        for (const Json& entry : *partnerReward) {
            reward.push_back(entry);
        }
    }
    HeldItems::AddAll(record, reward, 1);
    (*offer)["tm"] = now;
    Json answer = byAdvert ? RecordLookups::ChangedSections(record, {"items", "action", "adverts"})
                           : RecordLookups::ChangedSections(record, {"items", "action"});
    // "items" counts the reward already: the drop is only for the client to show.
    answer["drop"] = Json::array({Json{{"action", "actionrwrs"}, {"drop", reward}, {"show", true}}});
    return answer;
}

} // namespace devserver
