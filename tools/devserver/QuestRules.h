#pragma once
// The game server's rules for the farm quests of a player record ("quests2",
// quest id as text to {"rits", "advert_reward", "end", "tsk": task id as text
// to {"type", "need", "prg", "data"}}): the reward of a quest ("questrwrd2",
// "id") is given only when every task has reached its need and the reward is
// not taken yet; it pays "rits", or the advert reward's "items" when the
// request carries a watched advert ("adp_id"), and sets "end". The answer
// carries "items" and "quests2" whole; a refused command changes nothing.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <string>

namespace devserver {

class QuestRules {
public:
    Json TakeReward(Json& record, const Json& request) const;
    // Sets the progress of a task of a quest (the tests' control endpoint); false with `error` told.
    static bool SetProgress(Json& record, std::int64_t questId, std::int64_t taskId, std::int64_t progress, std::string& error);
};

} // namespace devserver
