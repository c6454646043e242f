/*
 * Maps the JSON keys of a party submarine element and its levels to their fields.
 */
#include "Static/Party/PartySubmarineElementModel.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartySubmarineElementLevelsModel> {
    using T = PartySubmarineElementLevelsModel;
    static constexpr auto Fields =
        std::make_tuple(Field("in_its", &T::InIts), Field("val", &T::Val), Field("sub", &T::Sub));
};

template <>
struct engine::json::Mapping<PartySubmarineElementModel> {
    using T = PartySubmarineElementModel;
    // "id" is the number and "#id" the text id.
    static constexpr auto Fields = std::make_tuple(Field("id", &T::Id), Field("#id", &T::ModelId),
        Field("level", &T::Level), Field("levels", &T::Levels));
};

// Both mappings must be specialised before these instantiations, and an element's "levels" holds
// records of the first type.
template struct engine::json::RecordCodec<PartySubmarineElementLevelsModel>;
template struct engine::json::RecordCodec<PartySubmarineElementModel>;
