#pragma once
// A task of a kind this client does not know and without a list: texts and picture by its kind name only.

#include "User/EstateOrders/UserEstateJSONOrder.h"

#include <memory>

class UserEstateJSONUnknownOrder : public UserEstateJSONOrder {
protected:
    std::shared_ptr<UserEstateJSONOrder> NewEmpty() const override { return std::make_shared<UserEstateJSONUnknownOrder>(); }
};
