/*
 * Gives the collection catalogue its own type and merge list.
 */
#pragma once
// The museum's collections, by id and code.

#include "Static/Museum/Collection.h"
#include "Static/StaticCollectionCode.h"

class Collections : public StaticCollectionCode<Collection> {
public:
    using StaticCollectionCode<Collection>::StaticCollectionCode;
};

template <>
struct MergeMembers<Collections> {
    static constexpr std::string_view Name = "Collections";
    // Taken from StaticCollection, not from the direct base StaticCollectionCode.
    static constexpr auto Members = MergeMembers<StaticCollection<Collection>>::Members;
};
