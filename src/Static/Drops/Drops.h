/*
 * Names the collection of drops by id and gives the merge its base collection's members, adding
 * none of its own.
 */
#pragma once
// The drop catalogue ("drops.json"), by drop id.

#include "Static/Drops/Drop.h"
#include "Static/StaticCollection.h"

class Drops : public StaticCollection<Drop> {
public:
    using StaticCollection<Drop>::StaticCollection;
};

template <>
struct MergeMembers<Drops> {
    static constexpr std::string_view Name = "Drops";
    static constexpr auto Members = MergeMembers<StaticCollection<Drop>>::Members;
};
