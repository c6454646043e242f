#pragma once
// A task about items to deliver or use ("item"): its texts and picture come
// from the first item, and it leads to the building that uses the item.

#include "User/EstateOrders/UserEstateJSONItemOrder.h"

#include <memory>
#include <optional>
#include <vector>

class UserEstateJSONInItemOrder : public UserEstateJSONItemOrder {
public:
    // Where the item can be got.
    std::string GenerateDesc() const override;
    // "end_item_contract": the production search with the shop check; else the building that uses the item.
    bool GetStarted() override;

protected:
    const std::optional<std::vector<int>>& ItemIds(const ServerEstateOrderData& data) const override;
    std::shared_ptr<UserEstateJSONOrder> NewEmpty() const override { return std::make_shared<UserEstateJSONInItemOrder>(); }
};
