/*
 * Gives the reward held by a map object and counts the take in the player's record. Take walks
 * down to the object's entry, checks reward, time and count in that order, and only then changes
 * items and count. The answer carries the item section and the one changed entry, not the whole
 * map.
 */
#include "tools/devserver/DecorRewardRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

Json DecorRewardRules::Take(Json& record, const Json& request) const
{
    const auto areaId = IntegerField(request, "areaid");
    const auto id = IntegerField(request, "id");
    const Json* maps = ObjectField(record, "maps");
    // A missing step gives null and the next lookup is skipped, so a wrong area, map or object
    // ends in the one refusal below.
    const Json* map = maps != nullptr && areaId ? ObjectField(*maps, std::to_string(*areaId)) : nullptr;
    const Json* rewards = map != nullptr ? ObjectField(*map, "decor_reward") : nullptr;
    const Json* held = rewards != nullptr && id ? ObjectField(*rewards, std::to_string(*id)) : nullptr;
    if (held == nullptr || ArrayField(*held, "rwrd").empty()) {
        return ErrorAnswer("decor_reward names no decoration holding a reward");
    }
    const Json& items = ArrayField(*held, "rwrd");
    if (IntegerField(*held, "tm").value_or(0) > _clock()) {
        return ErrorAnswer("decor_reward: the reward's time has not come");
    }
    const std::int64_t taken = IntegerField(*held, "cnt").value_or(0);
    // With "max" 3 and "cnt" 2 the take passes and stores 3; the next one is refused. A missing
    // "max" counts as 0 and refuses the first take.
    if (taken >= IntegerField(*held, "max").value_or(0)) {
        return ErrorAnswer("decor_reward: every reward is taken");
    }
    // back() needs a list with an entry, which the first check made sure of.
    Json given = Json::array({items.back()});
    const Json* advert = ObjectField(*held, "advert");
    if (IntegerField(request, "tp").value_or(0) > 0 && advert != nullptr) {
        for (const Json& extra : ArrayField(*advert, "items")) {
            given.push_back(extra);
        }
    }
    HeldItems::AddAll(record, given, 1);
    const std::string areaKey = std::to_string(*areaId);
    const std::string key = std::to_string(*id);
    // The checks used read-only pointers, so the entry is looked up again for writing. The path is
    // known to exist and nothing is created.
    Json& entry = record["maps"][areaKey]["decor_reward"][key];
    entry["cnt"] = taken + 1;
    Json answer = RecordLookups::ChangedSections(record, {"items"});
    RecordLookups::ChangedUser(answer, record)["maps"][areaKey]["decor_reward"][key] = entry;
    return answer;
}

} // namespace devserver
