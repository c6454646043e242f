/*
 * Maps one map drop, its place, cause and contents, to its keys and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Drop/ServerDrop.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerDrop> {
    using T = ServerDrop;
    // "drop" inside the entry is the item list alone; entities come under "entity". Both flags are
    // false unless set.
    static constexpr auto Fields = std::make_tuple(
        Field("x", &T::x),
        Field("y", &T::y),
        Field("obj_id", &T::obj_id),
        Field("action", &T::Action),
        Field("drop", &T::Items),
        Field("entity", &T::Entities),
        Field("show", &T::OnlyForShow),
        Field("add", &T::NeedAddToUserItems));
};

template struct engine::json::RecordCodec<ServerDrop>;
