#pragma once
// A task about items to produce ("out_item"): its texts and picture come from
// the first item, and it leads to where that item is produced.

#include "User/EstateOrders/UserEstateJSONItemOrder.h"

#include <memory>
#include <optional>
#include <vector>

class UserEstateJSONOutItemOrder : public UserEstateJSONItemOrder {
public:
    // The item's advanced description.
    std::string GenerateDesc() const override;
    // The production search for the item, with the shop check.
    bool GetStarted() override;

protected:
    const std::optional<std::vector<int>>& ItemIds(const ServerEstateOrderData& data) const override;
    std::shared_ptr<UserEstateJSONOrder> NewEmpty() const override { return std::make_shared<UserEstateJSONOutItemOrder>(); }
};
