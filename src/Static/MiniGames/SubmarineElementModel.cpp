/*
 * Ties the JSON keys of an element and of its levels to record fields.
 */
#include "Static/MiniGames/SubmarineElementModel.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<SubmarineElementLevelsModel> {
    using T = SubmarineElementLevelsModel;
    static constexpr auto Fields = std::make_tuple(Field("in_its", &T::InIts), Field("val", &T::Val));
};

template <>
struct engine::json::Mapping<SubmarineElementModel> {
    using T = SubmarineElementModel;
    // "id" fills the whole number Id, while "#id" fills the string ModelId.
    static constexpr auto Fields = std::make_tuple(Field("id", &T::Id), Field("#id", &T::ModelId),
        Field("level", &T::Level), Field("levels", &T::Levels));
};

// Both mappings must stand above these instantiations, since a specialization has to precede its
// first use.
template struct engine::json::RecordCodec<SubmarineElementLevelsModel>;
template struct engine::json::RecordCodec<SubmarineElementModel>;
