#pragma once
// A group of museum collections ("coll_grps.json"): an id and a code.

#include "Static/StaticCollectionItemCode.h"

#include <memory>
#include <vector>

class Collection;

class CollectionBookmark : public StaticCollectionItemCode {
public:
    // The museum's collections of this group, in catalogue order.
    std::vector<std::shared_ptr<Collection>> RelatedCollections() const;
};

ENGINE_JSON_RECORD(CollectionBookmark);

template <>
struct MergeMembers<CollectionBookmark> {
    static constexpr std::string_view Name = "CollectionBookmark";
    static constexpr auto Members = MergeMembers<StaticCollectionItemCode>::Members;
};
