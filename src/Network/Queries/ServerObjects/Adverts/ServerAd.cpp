/*
 * Maps an advert point's JSON keys to its members and instantiates its codec; the entries under
 * "partners" have their own mapping in ServerAdPartner.
 */
#include "Network/Queries/ServerObjects/Adverts/ServerAd.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerAd> {
    using T = ServerAd;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Time),
        Field("ticket", &T::ticket),
        Field("cnt", &T::Count),
        Field("max", &T::Max),
        Field("partners", &T::Partners),
        Field("type", &T::AdvertType));
};

template struct engine::json::RecordCodec<ServerAd>;
