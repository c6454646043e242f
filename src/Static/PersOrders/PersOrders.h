#pragma once
// The characters who place orders, by id and code.

#include "Static/PersOrders/PersOrder.h"
#include "Static/StaticCollectionCode.h"

class PersOrders : public StaticCollectionCode<PersOrder> {
public:
    using StaticCollectionCode<PersOrder>::StaticCollectionCode;
};

template <>
struct MergeMembers<PersOrders> {
    static constexpr std::string_view Name = "PersOrders";
    static constexpr auto Members = MergeMembers<StaticCollection<PersOrder>>::Members;
};
