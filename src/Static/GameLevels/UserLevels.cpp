/*
 * Searches the limits table upwards, one level id at a time; both public queries share
 * FirstAddingFrom and differ in where they start.
 */
#include "Static/GameLevels/UserLevels.h"

std::shared_ptr<UserLevel> UserLevels::GetNextAddingEntityLevel(const Entity& entity, const UserLevel& userLevel) const
{
    return FirstAddingFrom(userLevel.Id + 1, entity);
}

bool UserLevels::HasLimitForEntity(const Entity& entity) const
{
    return FirstAddingFrom(1, entity) != nullptr;
}

std::shared_ptr<UserLevel> UserLevels::FirstAddingFrom(int levelId, const Entity& entity) const
{
    // A gap ends the walk: with levels 1, 2 and 4, a search from 1 stops at 3.
    for (auto level = Get(levelId); level != nullptr; level = Get(++levelId)) {
        if (level->GetEntityAddLimit(entity) >= 1) {
            return level;
        }
    }
    return nullptr;
}
