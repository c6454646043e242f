/*
 * Maps the shared data of an answer to its typed sections and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerGlobalData> {
    using T = ServerGlobalData;
    // The keys are the spelling used in the JSON, so reces must stay as it is. The keys fair and
    // fair2 are different rooms: PvP and airship.
    static constexpr auto Fields = std::make_tuple(
        Field("cmmntlist", &T::CommunitiesBySearch),
        Field("cmmnt", &T::Community),
        Field("reces", &T::Races),
        Field("fair", &T::PvPLocalOffer),
        Field("fair2", &T::AirshipOfferGlobal),
        Field("users", &T::Users),
        Field("lttrjp", &T::Jeckpot),
        Field("newspaper", &T::Newspaper),
        Field("ratings", &T::Ratings),
        Field("submarine", &T::Submarine),
        Field("forest", &T::Forest),
        Field("story_action", &T::ServerParty),
        Field("sa_room", &T::SaRoom));
};

template struct engine::json::RecordCodec<ServerGlobalData>;

// Pairs with the special members declaration in the header; both must name the same type.
ENGINE_DEFAULT_SPECIAL_MEMBERS(ServerGlobalData);
