#pragma once
// The quest progress of one map ("quests" of the map record): the quests and
// tasks the server counts as completed, and the rewards it set per quest.

#include "Static/Items/SubjectCount.h"

#include "engine/json/Mapper.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <optional>
#include <vector>

struct ServerQuestsProgress {
    using RewardMap = engine::json::OrderedMap<int, std::vector<SubjectCount>>;

    // Reads "rwrds" (quest id -> list of objects in the catalogue's subject
    // form) straight into subject counts; an object naming no subject is left
    // out. Written back in the subject counts' own form.
    struct RewardsConverter {
        bool Read(const engine::json::Node& node, RewardMap& out, engine::json::ReadContext& context) const;
        engine::json::Value Write(const RewardMap& rewards) const;
    };

    // Absent: no quest reward changes.
    std::optional<RewardMap> Rewards;
    std::optional<std::vector<int>> CompletedQuests;
    std::optional<engine::json::OrderedMap<int, std::vector<int>>> CompletedTasks;
    // The farm map's own quest marks ("done"), which no component reads; kept as sent.
    engine::json::Value Done;

    bool operator==(const ServerQuestsProgress&) const = default;
};

ENGINE_JSON_RECORD(ServerQuestsProgress);
