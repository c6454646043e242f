/*
 * Ties a map's JSON keys to its record. "seq" becomes the opening sequence, "patterns" the random
 * middle list, and "prob_2" the separate bonus table.
 */
#include "Static/MiniGames/SubmarineMapModel.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<SubmarineMapModel> {
    using T = SubmarineMapModel;
    static constexpr auto Fields = std::make_tuple(Field("id", &T::Id), Field("tutor", &T::Tutor),
        Field("fuel", &T::Fuel), Field("seq", &T::Seq), Field("patterns", &T::Patterns),
        Field("bottom_patterns", &T::BottomPatterns), Field("prob", &T::Prob), Field("prob_2", &T::Prob2));
};

template struct engine::json::RecordCodec<SubmarineMapModel>;
