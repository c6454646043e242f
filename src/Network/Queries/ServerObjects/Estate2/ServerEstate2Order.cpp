#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Order.h"

#include "Core/GameTime.h"

#include <algorithm>

std::int64_t ServerEstate2Order::LeftOrderTime() const
{
    if (!OrderTime) {
        return -1;
    }
    return std::max<std::int64_t>(*OrderTime - GameTime::Now(), 0);
}

bool ServerEstate2Order::OrderAvailable() const
{
    return LeftOrderTime() != 0 && PostmanAvailable();
}

bool ServerEstate2Order::PostmanAvailable() const
{
    return GameTime::Now() >= NextPostmanTime;
}

std::optional<ItemCount> ServerEstate2Order::GlobalSpeedUpPrice() const
{
    if (!GloabalSpeedUpPrices || GloabalSpeedUpPrices->empty()) {
        return std::nullopt;
    }
    return GloabalSpeedUpPrices->front();
}
