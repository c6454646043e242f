#pragma once
// A task of filling car orders: it leads to the home farm's order board.

#include "User/EstateOrders/UserEstateJSONOrder.h"

#include <memory>

class UserEstateJSONCarOrder : public UserEstateJSONOrder {
public:
    // Home farm, camera to the order board, then a tap on it.
    bool GetStarted() override;
protected:
    std::shared_ptr<UserEstateJSONOrder> NewEmpty() const override { return std::make_shared<UserEstateJSONCarOrder>(); }
};
