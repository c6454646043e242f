/*
 * Maps one trade advert to JSON; the goods are optional, while the seller is a plain member that
 * exists in every record.
 */
#include "Network/Queries/ServerObjects/Market/ServerTeletypeItem.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerTeletypeItem> {
    using T = ServerTeletypeItem;
    static constexpr auto Fields = std::make_tuple(
        Field("it", &T::SellItem),
        Field("user", &T::User));
};

template struct engine::json::RecordCodec<ServerTeletypeItem>;
