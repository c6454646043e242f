#pragma once
// The dog with the chest on the map, read from the offer's object beside its
// ServerOffer. Positions are map cells (x, y).

#include "Static/Entities/EntityCount.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct ServerOfferBeagle {
    // Chest entity id.
    std::optional<int> Chest;
    // Pet entity id.
    std::optional<int> Pet;
    std::optional<std::vector<int>> PetPos;
    std::optional<std::vector<int>> ChestPos;
    std::optional<std::vector<int>> BuyPos;
    std::optional<int> Area;
    // Above 0 when bought.
    std::optional<int> Status;
    std::optional<int> Pos;
    std::optional<int> OldPos;
    // Sale in percent.
    std::optional<int> Sale;
    std::optional<ItemCount> Price;
    // Message keys.
    std::optional<std::vector<std::string>> Messages;
    // Seconds between messages.
    std::optional<int> MessageDelay;
    // A free purchase is available.
    std::optional<bool> FreeBuy;
    // Opening time in seconds.
    std::optional<int> OpenTime;
    std::optional<ItemCount> OpenPrice;
    // Advert point that opens the chest.
    std::optional<int> OpenAdvertId;
    std::optional<std::vector<ItemCount>> Reward;
    std::optional<std::vector<EntityCount>> RewardEntity;
};

template <>
struct engine::json::Mapping<ServerOfferBeagle> {
    using T = ServerOfferBeagle;
    static constexpr auto Fields = std::make_tuple(
        Field("chest", &T::Chest),
        Field("pet", &T::Pet),
        Field("pet_xy", &T::PetPos),
        Field("xy", &T::ChestPos),
        Field("buy_xy", &T::BuyPos),
        Field("areas", &T::Area),
        Field("s", &T::Status),
        Field("pos", &T::Pos),
        Field("old_pos", &T::OldPos),
        Field("sale", &T::Sale),
        Field("price", &T::Price),
        Field("mess", &T::Messages),
        Field("mess_tm", &T::MessageDelay),
        Field("free", &T::FreeBuy),
        Field("open_time", &T::OpenTime),
        Field("open_it", &T::OpenPrice),
        Field("open_adp_id", &T::OpenAdvertId),
        Field("rits2", &T::Reward),
        Field("rentity", &T::RewardEntity));
};
