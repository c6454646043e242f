#pragma once
// A source of car orders: the order board shows its name and picture for the
// selected order.

#include "Static/StaticCollectionItem.h"

#include <string>

class CarOrderSource : public StaticCollectionItem {
public:
    std::string Name() const;
    std::string ImagePath() const { return "img/orders/car_order_" + std::to_string(Id); }
};

ENGINE_JSON_RECORD(CarOrderSource);

template <>
struct MergeMembers<CarOrderSource> {
    static constexpr std::string_view Name = "CarOrderSource";
    static constexpr auto Members = MergeMembers<StaticCollectionItem>::Members;
};
