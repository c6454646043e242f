#pragma once
// The decor rewards of one map, by the decoration's map object id. A held
// reward keeps its identity: a newer record is copied into it, so every holder
// of the object sees the new state.

#include "Network/Queries/ServerObjects/Map/ServerUserDecorReward.h"
#include "User/Rewards/UserDecorReward.h"

#include "engine/core/Event.h"
#include "engine/json/OrderedMap.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class UserDecorRewards {
public:
    // The map record's "decor_reward": records by map object id as text; null removes.
    using Section = engine::json::OrderedMap<std::string, std::optional<ServerUserDecorReward>>;

    // For a held id, copies the new reward into the held one (clearing its claim
    // mark), or removes the id for none; for a new id, adds the reward when present.
    void AddDecorReward(int id, const std::shared_ptr<UserDecorReward>& decorRwd);
    std::shared_ptr<UserDecorReward> GetDecorReward(int id) const;
    // The id under which that very object is held; -1 when it is not held.
    int GetId(const UserDecorReward* userDecorReward) const;
    void InvokeUpdateEvent() const { onUpdate.Invoke(); }
    // Applies each entry as a fresh reward built from its record, so members the
    // record lacks end up empty; keys that are not whole numbers are skipped.
    // Raises onUpdate once; none changes nothing.
    void Update(const Section* section);

    std::map<int, std::shared_ptr<UserDecorReward>> rewards;
    engine::Event<> onUpdate;
};
