/*
 * Pays out quest rewards on a player's JSON record and lets a caller set a task's progress
 * directly. TakeReward reads the same "prg" values that SetProgress writes, and pays only when
 * they have all reached their needs; "end" then bars a second payment.
 */
#include "tools/devserver/QuestRules.h"

#include "tools/devserver/HeldItems.h"
#include "tools/devserver/RecordLookups.h"

#include <algorithm>

namespace devserver {

namespace {

// A quest without a "tsk" object is not done, while one with an empty "tsk" is, since all_of holds
// for no elements. A task lacking both numbers compares 0 with 0 and passes.
bool QuestTasksDone(const Json& quest)
{
    const Json* tasks = ObjectField(quest, "tsk");
    if (tasks == nullptr) {
        return false;
    }
    return std::all_of(tasks->begin(), tasks->end(), [](const Json& task) {
        return task.is_object() && IntegerField(task, "prg").value_or(0) >= IntegerField(task, "need").value_or(0);
    });
}

} // namespace

Json QuestRules::TakeReward(Json& record, const Json& request) const
{
    const std::string questId = std::to_string(IntegerField(request, "id").value_or(0));
    const Json* quests = ObjectField(record, "quests2");
    const Json* quest = quests != nullptr ? ObjectField(*quests, questId) : nullptr;
    if (quest == nullptr) {
        return ErrorAnswer("questrwrd2 names no quest of the player");
    }
    if (BoolField(*quest, "end")) {
        return ErrorAnswer("questrwrd2: the quest's reward is already taken");
    }
    if (!QuestTasksDone(*quest)) {
        return ErrorAnswer("questrwrd2: the quest's tasks are not complete");
    }
    const Json* advert = ObjectField(*quest, "advert_reward");
    // Only the presence of "adp_id" counts, not its value. A quest without an advert reward pays
    // its plain "rits" even then.
    const bool watched = advert != nullptr && request.contains("adp_id");
    HeldItems::AddAll(record, watched ? ArrayField(*advert, "items") : ArrayField(*quest, "rits"), 1);
    record["quests2"][questId]["end"] = true;
    return RecordLookups::ChangedSections(record, {"items", "quests2"});
}

bool QuestRules::SetProgress(Json& record, std::int64_t questId, std::int64_t taskId, std::int64_t progress, std::string& error)
{
    const std::string questKey = std::to_string(questId);
    const std::string taskKey = std::to_string(taskId);
    const Json* quests = ObjectField(record, "quests2");
    const Json* quest = quests != nullptr ? ObjectField(*quests, questKey) : nullptr;
    const Json* tasks = quest != nullptr ? ObjectField(*quest, "tsk") : nullptr;
    // The path is looked up first because operator[] below would create any missing key.
    if (tasks == nullptr || ObjectField(*tasks, taskKey) == nullptr) {
        error = "the player has no such quest task";
        return false;
    }
    // Stored as given, without a limit at the task's "need".
    record["quests2"][questKey]["tsk"][taskKey]["prg"] = progress;
    return true;
}

} // namespace devserver
