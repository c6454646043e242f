/*
 * Pays out the prize of an achievement rank by matching the catalogue's rank with the player's own
 * state for it. Both lookups are finished before anything is given, and the state is raised in the
 * same call, so a repeated request finds 2 instead of 1 and is refused.
 */
#include "tools/devserver/AchievementRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

Json AchievementRules::TakePrize(Json& record, const Json& request) const
{
    const std::string achievementId = std::to_string(IntegerField(request, "id").value_or(0));
    const std::string rankId = std::to_string(IntegerField(request, "p").value_or(0));
    // Each step passes null on, so a missing achievement, "point" or rank all end in the one check
    // below.
    const Json* achievement = _achievements.is_object() ? ObjectField(_achievements, achievementId) : nullptr;
    const Json* ranks = achievement != nullptr ? ObjectField(*achievement, "point") : nullptr;
    const Json* rank = ranks != nullptr ? ObjectField(*ranks, rankId) : nullptr;
    if (rank == nullptr) {
        return ErrorAnswer("achievrwrd names no rank of an achievement");
    }
    const Json* own = ObjectField(record, "achvs");
    own = own != nullptr ? ObjectField(*own, achievementId) : nullptr;
    const Json* states = own != nullptr ? ObjectField(*own, "s") : nullptr;
    if (states == nullptr || IntegerField(*states, rankId).value_or(0) != RANK_COMPLETED) {
        return ErrorAnswer("achievrwrd: no prize waits for the rank");
    }
    HeldItems::AddAll(record, RecordLookups::DropItems(_drops, IntegerField(*rank, "rwrd").value_or(0)), 1);
    const Json* advert = ObjectField(*rank, "advert");
    if (advert != nullptr && request.contains("adp_id")) {
        HeldItems::AddAll(record, RecordLookups::DropItems(_drops, IntegerField(*advert, "rwrd").value_or(0)), 1);
    }
    // The path is known to exist from the checks above, so indexing creates nothing new.
    record["achvs"][achievementId]["s"][rankId] = RANK_PRIZE_GOT;
    return RecordLookups::ChangedSections(record, {"items", "achvs"});
}

} // namespace devserver
