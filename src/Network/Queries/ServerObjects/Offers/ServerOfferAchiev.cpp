#include "Network/Queries/ServerObjects/Offers/ServerOfferAchiev.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferAchiev> {
    using T = ServerOfferAchiev;
    static constexpr auto Fields = std::tuple_cat(Mapping<ServerOffer>::FieldsButTime,
        std::make_tuple(
            Field("win_type", &T::WindowType),
            Field("time", &T::Duration),
            Field("stp", &T::Step),
            Field("pos", &T::BankPos),
            Field("rits", &T::Items),
            Field("sale", &T::SaleText),
            Field("tutor", &T::NeedTutor)));
};

template struct engine::json::RecordCodec<ServerOfferAchiev>;
