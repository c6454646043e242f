/*
 * Maps the advert auction to JSON and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperAuction.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerNewspaperAuction> {
    using T = ServerNewspaperAuction;
    // The two communities are raw JSON values rather than optionals, and they alone carry
    // OmitDefault. "show_cmmnt" is the one on display, "cmmnt" the leading bidder.
    static constexpr auto Fields = std::make_tuple(
        Field("etm", &T::etm),
        Field("cost", &T::cost),
        Field("scid", &T::scid),
        Field("uid", &T::uid),
        Field("cid", &T::cid),
        Field("show_cmmnt", &T::ShowCommunity).OmitDefault(),
        Field("cmmnt", &T::Community).OmitDefault(),
        Field("text", &T::text),
        Field("channels", &T::Channels));
};

template struct engine::json::RecordCodec<ServerNewspaperAuction>;
