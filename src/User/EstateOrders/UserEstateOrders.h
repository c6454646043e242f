#pragma once
// A player's estate (helicopter) orders, which only the current player has.
// Only the attention flag the helicopter base shows is here yet; the orders,
// flights and rewards come with the full model, which raises
// UserEvents::EstateOrdersUpdated on changes.

#include <memory>

class UserEstateOrders {
public:
    // A reward waits, the active order can be finished, or a free flight is due.
    bool NeedAlarm() const { return _needAlarm; }
    void SetNeedAlarm(bool needAlarm);

private:
    bool _needAlarm = false;
};
