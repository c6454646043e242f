/*
 * Adds the times, item, count and contributions of a request to the chat message mapping and
 * instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Community/ChatMessageRequestServer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ChatMessageRequestServer> {
    using T = ChatMessageRequestServer;
    // "data" stays one string and is not split by this mapping: in "a:3|b:2" the contributed
    // counts are 3 and 2.
    static constexpr auto Fields = std::tuple_cat(Mapping<ChatMessageServer>::Fields,
        std::make_tuple(
            Field("stm", &T::stm),
            Field("etm", &T::etm),
            Field("item", &T::item),
            Field("cnt", &T::cnt),
            Field("end", &T::end),
            Field("data", &T::data)));
};

template struct engine::json::RecordCodec<ChatMessageRequestServer>;
