#pragma once
// The game server's rules for the quest progress of a story island or the
// party map, or of the estates, on a stored player record: "story_task_end"
// and "story_quest_end" (for the estates "estate_..." and "estate2_...")
// record a completed task or quest in the map's "quests" section ("q": the
// completed quests in order, "qt": the completed tasks by quest). Each is
// checked against the record (an island or party area of the catalogue, an id
// not completed yet, no task of a completed quest), applied, and answered with
// the map's quest progress; a completed quest pays the items of its reward
// ("rwrd" of the location's quest), which the client counts itself. A refused
// command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <string>

namespace devserver {

class StoryQuestRules {
public:
    // The maps whose quests a set of rules keeps.
    enum class Maps { StoryAndParty, Estates };

    // `areas` is the catalogue's "areasdata.json", `locations` the location
    // files ("quests" among them) by area id.
    StoryQuestRules(const Json& areas, const Json& locations, Maps maps = Maps::StoryAndParty)
        : _areas(areas), _locations(locations), _maps(maps)
    {
    }

    // "id" (the area), "quest_id" and "task_id".
    Json EndTask(Json& record, const Json& request) const;
    // "id" (the area) and "quest_id".
    Json EndQuest(Json& record, const Json& request) const;

private:
    // The items ({"id", "cnt"}) of the quest's reward; empty without one.
    Json RewardItems(const std::string& areaKey, std::int64_t questId) const;
    bool KeepsQuestsOf(std::int64_t areaId) const;

    const Json& _areas;
    const Json& _locations;
    Maps _maps;
};

} // namespace devserver
