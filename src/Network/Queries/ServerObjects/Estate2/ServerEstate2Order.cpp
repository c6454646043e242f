/*
 * Answers whether the postman's order can be used now and what a global speed-up costs, and maps
 * the order to JSON. The time checks build on each other and read GameTime::Now() at each call, so
 * their answers change as time passes.
 */
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"

#include "engine/json/RecordCodec.h"

#include "Core/GameTime.h"

#include <algorithm>

std::int64_t ServerEstate2Order::LeftOrderTime() const
{
    // -1 means that the order has no end time, which keeps it apart from 0, an order that has run
    // out.
    if (!OrderTime) {
        return -1;
    }
    // With an end time of 1000, now = 940 gives 60 and now = 1200 gives -200, raised to 0 so that
    // it cannot be mistaken for the -1 above.
    return std::max<std::int64_t>(*OrderTime - GameTime::Now(), 0);
}

bool ServerEstate2Order::OrderAvailable() const
{
    // Compares with 0 and not "> 0", so that an order without an end time (-1) still counts as
    // available.
    return LeftOrderTime() != 0 && PostmanAvailable();
}

bool ServerEstate2Order::PostmanAvailable() const
{
    return GameTime::Now() >= NextPostmanTime;
}

std::optional<ItemCount> ServerEstate2Order::GlobalSpeedUpPrice() const
{
    // Presence is tested before emptiness, and both before front(), which needs at least one
    // element.
    if (!GloabalSpeedUpPrices || GloabalSpeedUpPrices->empty()) {
        return std::nullopt;
    }
    // Only the first price is offered; later entries are ignored.
    return GloabalSpeedUpPrices->front();
}

template <>
struct engine::json::Mapping<ServerEstate2Order> {
    using T = ServerEstate2Order;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::NextPostmanTime),
        Field("order_etm", &T::OrderTime),
        Field("global_speed_up", &T::GloabalSpeedUpPrices),
        Field("slots", &T::ServerEstate2Slots),
        Field("advert_id", &T::AdvertPoint),
        Field("reward", &T::Rewards),
        Field("need_orders", &T::NeedOrders),
        Field("number", &T::OrderNumber),
        Field("end", &T::IsEnd),
        Field("tutor", &T::IsTutor));
};

template struct engine::json::RecordCodec<ServerEstate2Order>;
