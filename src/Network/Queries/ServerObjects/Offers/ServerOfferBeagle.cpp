#include "Network/Queries/ServerObjects/Offers/ServerOfferBeagle.h"

#include "engine/json/RecordCodec.h"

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

template struct engine::json::RecordCodec<ServerOfferBeagle>;
