#pragma once
// A task of loading wagons or a train: it leads to the home farm's train.

#include "User/EstateOrders/UserEstateJSONOrder.h"

#include <memory>

class UserEstateJSONTrainOrder : public UserEstateJSONOrder {
public:
    // Home farm, camera to the train, then a tap on it.
    bool GetStarted() override;
protected:
    std::shared_ptr<UserEstateJSONOrder> NewEmpty() const override { return std::make_shared<UserEstateJSONTrainOrder>(); }
};
