/*
 * Gives the group catalogue a type of its own and a member list for merging.
 */
#pragma once
// The museum's collection groups, by id and code.

#include "Static/Museum/CollectionBookmark.h"
#include "Static/StaticCollectionCode.h"

class CollectionBookmarks : public StaticCollectionCode<CollectionBookmark> {
public:
    using StaticCollectionCode<CollectionBookmark>::StaticCollectionCode;
};

template <>
struct MergeMembers<CollectionBookmarks> {
    static constexpr std::string_view Name = "CollectionBookmarks";
    // Taken from StaticCollection, not from the direct base StaticCollectionCode.
    static constexpr auto Members = MergeMembers<StaticCollection<CollectionBookmark>>::Members;
};
