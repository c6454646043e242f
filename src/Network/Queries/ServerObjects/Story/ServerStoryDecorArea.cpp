/*
 * Maps the record to "sale", "cost" and "dec", the same three keys that ServerStoryAreaDecor uses,
 * and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/Story/ServerStoryDecorArea.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryDecorArea> {
    using T = ServerStoryDecorArea;
    static constexpr auto Fields =
        std::make_tuple(Field("sale", &T::Sale), Field("cost", &T::Cost), Field("dec", &T::Decors));
};

template struct engine::json::RecordCodec<ServerStoryDecorArea>;
