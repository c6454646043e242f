/*
 * Gives the car order sources the storage, constructors and lookup of StaticCollection. Merging
 * uses the base collection's member list alone, so a field added to this class is not merged until
 * it is listed in Members.
 */
#pragma once
// The car order sources by id ("carorders.json").

#include "Static/CarOrders/CarOrderSource.h"
#include "Static/StaticCollection.h"

class CarOrderSources : public StaticCollection<CarOrderSource> {
public:
    using StaticCollection<CarOrderSource>::StaticCollection;
};

template <>
struct MergeMembers<CarOrderSources> {
    static constexpr std::string_view Name = "CarOrderSources";
    static constexpr auto Members = MergeMembers<StaticCollection<CarOrderSource>>::Members;
};
