/*
 * Ties a storage level's fields to their JSON keys and instantiates its codec, which may be done
 * once per program.
 */
#include "Network/Queries/ServerObjects/Party/PartyStorageStatic.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartyStorageStatic> {
    using T = PartyStorageStatic;
    static constexpr auto Fields
        = std::make_tuple(Field("id", &T::Id), Field("capacity", &T::Capacity), Field("items", &T::NeedItems));
};

template struct engine::json::RecordCodec<PartyStorageStatic>;
