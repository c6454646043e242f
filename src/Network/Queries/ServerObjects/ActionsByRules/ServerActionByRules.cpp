/*
 * Extends the key table of the static collection base with the action's own keys and instantiates
 * the codec for the joined record.
 */
#include "Network/Queries/ServerObjects/ActionsByRules/ServerActionByRules.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerActionByRules> {
    using T = ServerActionByRules;
    // Base keys come first, so a key added to the base mapping also applies here.
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItem>::Fields,
        std::make_tuple(
            Field("rules", &T::Rules),
            Field("action", &T::Action),
            Field("rerun", &T::RerunTime)));
};

template struct engine::json::RecordCodec<ServerActionByRules>;
