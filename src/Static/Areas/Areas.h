/*
 * Holds the areas by id and names the ids that code refers to directly; the shortcuts look their
 * area up anew on each call.
 */
#pragma once
// The map areas by id ("areasdata.json").

#include "Static/Areas/Area.h"
#include "Static/StaticCollection.h"

#include <memory>

class Areas : public StaticCollection<Area> {
public:
    static constexpr int TEST = 0;
    static constexpr int FARM = 1;
    static constexpr int ZOO = 999;
    static constexpr int DEF_ESTATE_AREA_ID = 2000;

    using StaticCollection<Area>::StaticCollection;

    std::shared_ptr<Area> FarmArea() const { return Get(FARM); }
    std::shared_ptr<Area> ZooArea() const { return Get(ZOO); }
};

template <>
struct MergeMembers<Areas> {
    static constexpr std::string_view Name = "Areas";
    // The collection has no mergeable member of its own, so the base list serves whole.
    static constexpr auto Members = MergeMembers<StaticCollection<Area>>::Members;
};
