/*
 * Lists the species of one zoo book page by walking the whole catalogue, skipping null entries, so
 * an unknown page gives an empty list.
 */
#include "Static/Zoo/ZooAnimalTypes.h"

#include "Utils/MergeUtil/MergeUtil.h"

std::vector<std::shared_ptr<ZooAnimalType>> ZooAnimalTypes::getAllAnimalsByBookmarkId(int bookmarkId) const
{
    std::vector<std::shared_ptr<ZooAnimalType>> types;
    for (const auto& [id, type] : *All) {
        if (type && type->BookmarkId == bookmarkId) {
            types.push_back(type);
        }
    }
    return types;
}

template ZooAnimalTypes& MergeUtil::Merge(ZooAnimalTypes&, const ZooAnimalTypes&);
