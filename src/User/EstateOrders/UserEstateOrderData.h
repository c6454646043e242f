#pragma once
// The order a slot offers: besides the shared record, how long it may run once
// taken, when it can be taken, the price and advert that end that wait, and
// whether the next order for the slot starts the slot's pause.

#include "Static/Items/ItemCount.h"
#include "User/EstateOrders/UserEstateOrderDataBase.h"

#include <cstdint>
#include <optional>

class UserEstateOrderData : public UserEstateOrderDataBase {
public:
    using UserEstateOrderDataBase::UserEstateOrderDataBase;

    // The shared part only with "data"; the wait, price and advert always.
    void Update(const ServerEstateOrder& data) override;

    bool HaveAd() const { return AdvertId != 0; }
    void OnSpeedUp();
    // The slot's pause from the catalogue starts now.
    void OnInitializedAfterActive();

    // Seconds.
    std::int64_t TimeToComplete = 0;
    std::int64_t TimeToCanTake = 0;
    std::optional<ItemCount> SpeedUpItemCount;
    int AdvertId = 0;
    bool NeedUpdateTimeOnNewData = false;
};
