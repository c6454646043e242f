#pragma once
// One level of the per-level limits table: the experience it takes, what it
// rewards and how many of each entity it lets the player add.

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"
#include "Static/StaticCollectionItem.h"

#include <optional>
#include <vector>

class Entity;

class UserLevel : public StaticCollectionItem {
public:
    // The count of the first limit of that entity; 0 without one.
    int GetEntityAddLimit(const Entity& entity) const;

    int Exp = 0;
    std::optional<std::vector<ItemCount>> RewardItems;
    std::optional<std::vector<EntityCount>> Entities;
    std::optional<std::vector<EntityCount>> RewardEntities;
};

ENGINE_JSON_RECORD(UserLevel);

template <>
struct MergeMembers<UserLevel> {
    static constexpr std::string_view Name = "UserLevel";
    static constexpr auto Members = MergeMembers<StaticCollectionItem>::Members;
};
