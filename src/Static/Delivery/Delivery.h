#pragma once
// The offers of the delivery car that the player can hire ("searchcar.json",
// a JSON array). A newer copy is merged into the held one entry by entry, by
// position.

#include "Static/Delivery/DeliveryItem.h"

#include "engine/json/Value.h"

#include <vector>

class Delivery {
public:
    Delivery() = default;
    // Throws StaticDataReadException (logged) when the array does not convert.
    explicit Delivery(const engine::json::Value& array);

    std::vector<DeliveryItem> All;
};

template <>
struct MergeMembers<Delivery> {
    static constexpr std::string_view Name = "Delivery";
    static constexpr auto Members = std::make_tuple(ParamDecorator("All", &Delivery::All, MergeType::UPDATE));
};
