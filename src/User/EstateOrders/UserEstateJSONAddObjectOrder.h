#pragma once
// A task of placing an object ("add_object"): shown as its entity, and it
// opens the shop at that entity.

#include "User/EstateOrders/UserEstateJSONEntityOrder.h"

#include <memory>

class UserEstateJSONAddObjectOrder : public UserEstateJSONEntityOrder {
public:
    // False without an entity; else the shop at it, on the home farm.
    bool GetStarted() override;

protected:
    std::shared_ptr<UserEstateJSONOrder> NewEmpty() const override { return std::make_shared<UserEstateJSONAddObjectOrder>(); }
};
