#pragma once
// A task of earning coins: texts and picture by its kind name, no start action.

#include "User/EstateOrders/UserEstateJSONOrder.h"

#include <memory>

class UserEstateJSONMoneyOrder : public UserEstateJSONOrder {
protected:
    std::shared_ptr<UserEstateJSONOrder> NewEmpty() const override { return std::make_shared<UserEstateJSONMoneyOrder>(); }
};
