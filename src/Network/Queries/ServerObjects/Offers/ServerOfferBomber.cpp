#include "Network/Queries/ServerObjects/Offers/ServerOfferBomber.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerOfferBomber> {
    using T = ServerOfferBomber;
    static constexpr auto Fields = std::make_tuple(
        Field("sale", &T::Sale),
        Field("its", &T::Price),
        Field("ticket", &T::Ticket),
        Field("rm_its", &T::Items),
        Field("objs", &T::Objects));
};

template struct engine::json::RecordCodec<ServerOfferBomber>;
