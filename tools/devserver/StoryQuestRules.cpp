/*
 * Records completed tasks and quests in the "quests" section of a map and pays quest rewards. Both
 * commands read their ids, take a normalised copy of the map's progress from StoredQuests, check
 * that the area belongs to this set of maps and that the id is new, then write the whole copy
 * back. Working on the copy lets the checks create missing lists without touching the record when
 * the command is refused. EndQuest alone also pays items, taken from the location catalogue.
 */
#include "tools/devserver/StoryQuestRules.h"

#include "tools/devserver/HeldItems.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace devserver {

namespace {

// The "type" values of the areas catalogue, in two groups: 1 and 3 for the story and party rules,
// 2 and 4 for the estates. KeepsQuestsOf accepts one group only.
constexpr std::int64_t StoryAreaType = 1;
constexpr std::int64_t PartyAreaType = 3;
constexpr std::int64_t FirstEstateAreaType = 2;
constexpr std::int64_t SecondEstateAreaType = 4;

// A positive 32-bit id of the request, or none.
std::optional<std::int64_t> QuestRequestId(const Json& request, const char* key)
{
    const auto id = IntegerField(request, key);
    // A missing id, 0, a negative one or one above INT32_MAX all come out as none, so the callers
    // need a single check.
    return id && *id > 0 && *id <= INT32_MAX ? id : std::nullopt;
}

// An area the catalogue does not list has no type, and so matches neither group of maps.
std::optional<std::int64_t> AreaType(const Json& areas, std::int64_t areaId)
{
    const std::string key = std::to_string(areaId);
    if (!areas.is_object() || !areas.contains(key) || !areas[key].is_object()) {
        return std::nullopt;
    }
    return IntegerField(areas[key], "type");
}

bool ListsId(const Json& ids, std::int64_t id)
{
    // Numbers compare by value, but a number stored as text does not match.
    return std::any_of(ids.begin(), ids.end(), [id](const Json& listed) { return listed == id; });
}

// A copy of the map's quest progress with both lists in place; none when the
// record's maps are malformed.
std::optional<Json> StoredQuests(const Json& record, const std::string& areaKey)
{
    if (!record.contains("maps")) {
        return Json{{"q", Json::array()}, {"qt", Json::object()}};
    }
    const Json& maps = record["maps"];
    // Refusing here keeps the later write from indexing into a value that is not an object, which
    // would throw.
    if (!maps.is_object() || (maps.contains(areaKey) && !maps[areaKey].is_object())) {
        return std::nullopt;
    }
    Json quests = maps.contains(areaKey) ? maps[areaKey].value("quests", Json::object()) : Json::object();
    if (!quests.is_object()) {
        quests = Json::object();
    }
    // On a missing key the operator[] inserts null, which is not an array, so missing and
    // malformed lists are both replaced by an empty one.
    if (!quests["q"].is_array()) {
        quests["q"] = Json::array();
    }
    if (!quests["qt"].is_object()) {
        quests["qt"] = Json::object();
    }
    return quests;
}

Json QuestsAnswer(const Json& record, const std::string& areaKey, const Json& quests)
{
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json user = {{"info", {{"uid", uid}}}};
    // Only the two lists are answered; other keys of the section stay in the record.
    user["maps"][areaKey]["quests"] = {{"q", quests["q"]}, {"qt", quests["qt"]}};
    Json users = Json::object();
    users[uid] = std::move(user);
    return Json{{"users", std::move(users)}};
}

} // namespace

Json StoryQuestRules::EndTask(Json& record, const Json& request) const
{
    const auto areaId = QuestRequestId(request, "id");
    const auto questId = QuestRequestId(request, "quest_id");
    const auto taskId = QuestRequestId(request, "task_id");
    if (!areaId || !questId || !taskId) {
        return ErrorAnswer("story_task_end needs positive \"id\", \"quest_id\" and \"task_id\"");
    }
    const std::string areaKey = std::to_string(*areaId);
    std::optional<Json> stored = StoredQuests(record, areaKey);
    if (!KeepsQuestsOf(*areaId) || !stored) {
        return ErrorAnswer("the task's area keeps no quests here");
    }
    Json& quests = *stored;
    // A completed quest takes no more tasks, even ones that were never recorded.
    if (ListsId(quests["q"], *questId)) {
        return ErrorAnswer("story_task_end names a completed quest");
    }
    // Creates the quest's row in the copy if needed. Task 3 of quest 12 is stored as "qt" {"12":
    // [3]}.
    Json& tasks = quests["qt"][std::to_string(*questId)];
    if (!tasks.is_array()) {
        tasks = Json::array();
    }
    if (ListsId(tasks, *taskId)) {
        return ErrorAnswer("story_task_end names a completed task");
    }
    tasks.push_back(*taskId);
    // Also creates the maps section and the area's entry when the record had none.
    record["maps"][areaKey]["quests"] = quests;
    return QuestsAnswer(record, areaKey, quests);
}

Json StoryQuestRules::EndQuest(Json& record, const Json& request) const
{
    const auto areaId = QuestRequestId(request, "id");
    const auto questId = QuestRequestId(request, "quest_id");
    if (!areaId || !questId) {
        return ErrorAnswer("story_quest_end needs positive \"id\" and \"quest_id\"");
    }
    const std::string areaKey = std::to_string(*areaId);
    std::optional<Json> stored = StoredQuests(record, areaKey);
    if (!KeepsQuestsOf(*areaId) || !stored) {
        return ErrorAnswer("the quest's area keeps no quests here");
    }
    Json& quests = *stored;
    // This is what keeps a reward from being paid twice, as the id is added to "q" just below.
    if (ListsId(quests["q"], *questId)) {
        return ErrorAnswer("story_quest_end names a completed quest");
    }
    // The quest's row in "qt" is neither consulted nor removed here.
    quests["q"].push_back(*questId);
    record["maps"][areaKey]["quests"] = quests;
    // The client adds the reward to its counts itself when the player takes
    // it, which may be after this answer: counts answered here would be
    // counted twice, so the answer leaves "items" out.
    HeldItems::AddAll(record, RewardItems(areaKey, *questId), 1);
    return QuestsAnswer(record, areaKey, quests);
}

bool StoryQuestRules::KeepsQuestsOf(std::int64_t areaId) const
{
    // The type is an optional, and an empty one equals none of the constants, so an unknown area
    // is refused.
    const auto type = AreaType(_areas, areaId);
    return _maps == Maps::Estates ? type == FirstEstateAreaType || type == SecondEstateAreaType
                                  : type == StoryAreaType || type == PartyAreaType;
}

Json StoryQuestRules::RewardItems(const std::string& areaKey, std::int64_t questId) const
{
    const Json* location = ObjectField(_locations, areaKey);
    const Json* quests = location != nullptr ? ObjectField(*location, "quests") : nullptr;
    const Json* quest = quests != nullptr ? ObjectField(*quests, std::to_string(questId)) : nullptr;
    Json items = Json::array();
    // An unknown quest or one without "rwrd" gives an empty list, and the quest still completes.
    for (const Json& subject : quest != nullptr ? ArrayField(*quest, "rwrd") : Json::array()) {
        const auto item = IntegerField(subject, "i");
        const auto count = IntegerField(subject, "cnt");
        // Renames the catalogue's "i" to the "id" that HeldItems is given: {"i": 7, "cnt": 3}
        // becomes {"id": 7, "cnt": 3}. Entries without an item id or with a count of 0 or less are
        // left out.
        if (item && count && *count > 0) {
            items.push_back({{"id", *item}, {"cnt", *count}});
        }
    }
    return items;
}

} // namespace devserver
