/*
 * Defines a collection of slot records that takes its constructors and its merge members from
 * StaticCollectionCode unchanged.
 */
#pragma once
// The estate order slots by slot id ("estate_task_slots.json").

#include "Static/Estate/EstateTaskSlotsData.h"
#include "Static/StaticCollectionCode.h"

class EstateTaskSlotsCollection : public StaticCollectionCode<EstateTaskSlotsData> {
public:
    using StaticCollectionCode<EstateTaskSlotsData>::StaticCollectionCode;
};

template <>
struct MergeMembers<EstateTaskSlotsCollection> {
    static constexpr std::string_view Name = "EstateTaskSlotsCollection";
    // A data member added to this class would have to be appended here to be merged.
    static constexpr auto Members = MergeMembers<StaticCollectionCode<EstateTaskSlotsData>>::Members;
};
