/*
 * Both loading constructors let the base class fill the collection first and then initialise each
 * non-null group, since InitGroups walks the finished map. The default constructor does not run
 * this step.
 */
#include "Static/Achievements/AchievementGroups.h"

#include "Utils/MergeUtil/MergeUtil.h"

#include <utility>

AchievementGroups::AchievementGroups(std::shared_ptr<Map> all) : StaticCollectionCode(std::move(all))
{
    InitGroups();
}

AchievementGroups::AchievementGroups(const engine::json::Value* tree) : StaticCollectionCode(tree)
{
    InitGroups();
}

void AchievementGroups::InitGroups()
{
    for (const auto& [id, group] : *All) {
        if (group) {
            group->StaticInitialization();
        }
    }
}

template AchievementGroups& MergeUtil::Merge(AchievementGroups&, const AchievementGroups&);
