/*
 * Maps an area's decor offer to its short keys: the buy-all price is under "cost" and the decor
 * list under "dec".
 */
#include "Network/Queries/ServerObjects/Story/ServerStoryAreaDecor.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerStoryAreaDecor> {
    using T = ServerStoryAreaDecor;
    static constexpr auto Fields =
        std::make_tuple(Field("sale", &T::Sale), Field("cost", &T::AllCost), Field("dec", &T::Decors));
};

template struct engine::json::RecordCodec<ServerStoryAreaDecor>;
