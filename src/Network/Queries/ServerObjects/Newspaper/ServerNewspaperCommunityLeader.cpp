/*
 * Maps a leading community to JSON and instantiates its codec; the community itself stays a raw
 * value under "cmmnt", marked OmitDefault, beside a typed score and text.
 */
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperCommunityLeader.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerNewspaperCommunityLeader> {
    using T = ServerNewspaperCommunityLeader;
    static constexpr auto Fields = std::make_tuple(
        Field("cmmnt", &T::communityBySearch).OmitDefault(),
        Field("score", &T::Score),
        Field("text", &T::Text));
};

template struct engine::json::RecordCodec<ServerNewspaperCommunityLeader>;
