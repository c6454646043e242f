#pragma once
// The order in the helicopter: besides the shared record, its end time and the
// progress the server counts.

#include "User/EstateOrders/UserEstateOrderDataBase.h"

#include <cstdint>

class UserEstateOrder;
struct ServerEstateOrders;

class UserEstateOrderActiveData : public UserEstateOrderDataBase {
public:
    using UserEstateOrderDataBase::UserEstateOrderDataBase;

    // The board section's "order_*" keys; nothing without "order_data".
    void Update(const ServerEstateOrders& data);
    // Takes the offered order's id, score, count and a copy of its task; it ends its run time from now.
    void UpdateByUserOrder(const UserEstateOrder& order);
    void RemoveData();

    bool CanEnd() const { return Progress >= NeedCompleteCnt(); }

    std::int64_t Etm = 0;
    int Progress = 0;
};
