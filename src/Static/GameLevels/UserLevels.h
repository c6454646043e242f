#pragma once
// The per-level limits table by level number: which level next lets the
// player add an entity. No catalogue file fills it today.

#include "Static/GameLevels/UserLevel.h"
#include "Static/StaticCollection.h"

#include <memory>

class Entity;

class UserLevels : public StaticCollection<UserLevel> {
public:
    using StaticCollection<UserLevel>::StaticCollection;

    // The first level above the player's, going up one id at a time, that lets
    // the player add the entity; none once the ids run out.
    std::shared_ptr<UserLevel> GetNextAddingEntityLevel(const Entity& entity, const UserLevel& userLevel) const;
    // Some level, from level 1 up to the first missing id, lets the player add the entity.
    bool HasLimitForEntity(const Entity& entity) const;

private:
    std::shared_ptr<UserLevel> FirstAddingFrom(int levelId, const Entity& entity) const;
};

template <>
struct MergeMembers<UserLevels> {
    static constexpr std::string_view Name = "UserLevels";
    static constexpr auto Members = MergeMembers<StaticCollection<UserLevel>>::Members;
};
