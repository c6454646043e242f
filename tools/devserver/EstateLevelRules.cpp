/*
 * Turns estate experience gained by a command into levels, then pays out the rewards those levels
 * left. AfterCommand compares the held experience with the count from before the command, raises
 * the level as often as the experience allows and writes the result to both record and answer.
 * TakeReward later moves the waiting rewards into the player's items. The two are linked only
 * through the record's "estate" member.
 */
#include "tools/devserver/EstateLevelRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <string>

namespace devserver {

namespace {

constexpr const char* EXP_ITEM = "estate_exp";

} // namespace

std::int64_t EstateLevelRules::ExpItem() const { return RecordLookups::ItemIdByCode(_items, EXP_ITEM); }

std::int64_t EstateLevelRules::Experience(const Json& record) const
{
    const std::int64_t item = ExpItem();
    return item > 0 ? HeldItems::Count(record, item) : 0;
}

// The last level has no next one to rise to: its need is never reached.
std::int64_t EstateLevelRules::NeedOf(std::int64_t level) const
{
    const Json* current = ObjectField(_levels, std::to_string(level));
    if (current == nullptr || ObjectField(_levels, std::to_string(level + 1)) == nullptr) {
        return 0;
    }
    return IntegerField(*current, "need_exp").value_or(0);
}

void EstateLevelRules::AfterCommand(Json& record, std::int64_t before, Json& answer) const
{
    const std::int64_t item = ExpItem();
    std::int64_t experience = Experience(record);
    // Only a gain can raise the level: a command that spends experience or leaves it as it was
    // ends here.
    if (item <= 0 || experience <= before || !_levels.is_object()) {
        return;
    }
    Json& estate = record["estate"];
    if (!estate.is_object()) {
        estate = Json::object();
    }
    std::int64_t level = IntegerField(estate, "level").value_or(1);
    // The stored need wins over the catalogue for the first rise; each further level takes its
    // need from NeedOf.
    std::int64_t need = IntegerField(estate, "need_exp").value_or(NeedOf(level));
    bool raised = false;
    Json rewards = Json::array();
    // A need of 0 or less would rise for ever: such a level does not rise.
    while (need > 0 && experience >= need && NeedOf(level) > 0) {
        // With needs of 100 for level 1 and 150 for level 2, 270 experience leaves 170 at level 2,
        // then 20 at level 3, and "last_need_exp" ends as 150. If level 3 is the last, its need of
        // 0 ends the loop.
        experience -= need;
        estate["last_need_exp"] = need;
        ++level;
        need = NeedOf(level);
        raised = true;
        const Json* reached = ObjectField(_levels, std::to_string(level));
        const Json* reward = reached != nullptr ? ObjectField(*reached, "levelup_reward") : nullptr;
        for (const Json& entry : reward != nullptr ? ArrayField(*reward, "items") : Json::array()) {
            rewards.push_back(entry);
        }
    }
    if (!raised) {
        return;
    }
    estate["level"] = level;
    estate["need_exp"] = need;
    if (!rewards.empty()) {
        // A reward still waiting is kept: the new one adds to it.
        Json& waiting = estate["levelup_reward"]["items"];
        if (!waiting.is_array()) {
            waiting = Json::array();
        }
        for (Json& entry : rewards) {
            waiting.push_back(std::move(entry));
        }
    }
    // Add takes a difference, so the carried count is reached by a negative one: 270 held and 20
    // carried adds -250.
    HeldItems::Add(record, item, experience - HeldItems::Count(record, item));
    Json& user = RecordLookups::ChangedUser(answer, record);
    user["estate"] = estate;
    user["items"][std::to_string(item)] = experience;
}

Json EstateLevelRules::TakeReward(Json& record, const Json& request) const
{
    Json* estate = record.contains("estate") && record["estate"].is_object() ? &record["estate"] : nullptr;
    const Json* reward = estate != nullptr ? ObjectField(*estate, "levelup_reward") : nullptr;
    if (reward == nullptr || ArrayField(*reward, "items").empty()) {
        return ErrorAnswer("no estate level-up reward waits");
    }
    // A watched advert (its fields sent with the command) doubles the reward, as the client counts it.
    const int times = request.contains("adp_id") ? 2 : 1;
    for (int i = 0; i < times; ++i) {
        HeldItems::AddAll(record, ArrayField(*reward, "items"), 1);
    }
    // Erased only after the grant, because `reward` points into this member. A second request then
    // finds nothing waiting.
    estate->erase("levelup_reward");
    Json answer = Json::object();
    Json& user = RecordLookups::ChangedUser(answer, record);
    user["items"] = record.value("items", Json::object());
    return answer;
}

} // namespace devserver
