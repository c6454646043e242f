#include "Network/Queries/ServerObjects/Offers/ServerOfferTNT.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferTNT::ServerOfferTNTPosition> {
    using T = ServerOfferTNT::ServerOfferTNTPosition;
    static constexpr auto Fields = std::make_tuple(
        Field("sale", &T::Sale),
        Field("its", &T::Its),
        Field("oits", &T::Oits),
        Field("rits", &T::Rits),
        Field("pos", &T::Pos),
        Field("old_pos", &T::OldPos),
        Field("icon", &T::Icon));
};

template <>
struct engine::json::Mapping<ServerOfferTNT> {
    using T = ServerOfferTNT;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::Fields,
        std::make_tuple(
            Field("general", &T::General),
            Field("stm", &T::TimeStart),
            Field("data", &T::Data)));
};

template struct engine::json::RecordCodec<ServerOfferTNT::ServerOfferTNTPosition>;
template struct engine::json::RecordCodec<ServerOfferTNT>;
