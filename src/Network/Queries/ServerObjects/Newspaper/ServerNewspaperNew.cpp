/*
 * Maps the news item to JSON and instantiates its codec; the time is optional, but a missing text,
 * title or picture is just an empty string.
 */
#include "Network/Queries/ServerObjects/Newspaper/ServerNewspaperNew.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerNewspaperNew> {
    using T = ServerNewspaperNew;
    static constexpr auto Fields = std::make_tuple(
        Field("text", &T::Text),
        Field("title", &T::Title),
        Field("time", &T::Time),
        Field("img", &T::Img));
};

template struct engine::json::RecordCodec<ServerNewspaperNew>;
