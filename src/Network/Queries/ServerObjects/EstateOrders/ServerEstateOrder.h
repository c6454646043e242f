#pragma once
// One estate (helicopter) order slot: what it asks, its timing and how it can
// be bought or sped up.

#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

struct ServerEstateOrder {
    // Advert point id.
    std::optional<int> AdvertId;
    std::optional<int> Cnt;
    // Score of the order.
    std::optional<int> Score;
    // Order kind.
    std::optional<int> Type;
    // Start time.
    std::optional<int> Stm;
    // Duration.
    std::optional<int> Time;
    // Advert point of buying the order.
    std::optional<int> BuyAdvertId;
    // Bank position of buying the order.
    std::optional<int> BuyPos;
    std::optional<int> BuyCnt;
    // Price of speeding up.
    std::optional<ItemCount> SpeedUp;
    std::optional<ServerEstateOrderData> Data;
    // Price of buying the order.
    std::optional<ItemCount> BuyItems;
};

template <>
struct engine::json::Mapping<ServerEstateOrder> {
    using T = ServerEstateOrder;
    static constexpr auto Fields = std::make_tuple(
        Field("advert_id", &T::AdvertId),
        Field("cnt", &T::Cnt),
        Field("score", &T::Score),
        Field("type", &T::Type),
        Field("stm", &T::Stm),
        Field("time", &T::Time),
        Field("buy_advert_id", &T::BuyAdvertId),
        Field("buy_pos", &T::BuyPos),
        Field("buy_cnt", &T::BuyCnt),
        Field("speed_up", &T::SpeedUp),
        Field("data", &T::Data),
        Field("buy_items", &T::BuyItems));
};
