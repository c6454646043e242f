#pragma once
// One server action by rules ("action_by_rules", by id): its rules in order,
// and when it may run again.

#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "Static/StaticCollectionItem.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <vector>

struct ServerActionByRules : StaticCollectionItem {
    std::optional<std::vector<ServerABRRule>> Rules;
    // The single action of older answers; actions now come in the rules.
    std::optional<ServerABRRule> Action;
    // Seconds until the action may run again.
    std::optional<int> RerunTime;
};

ENGINE_JSON_RECORD(ServerActionByRules);
