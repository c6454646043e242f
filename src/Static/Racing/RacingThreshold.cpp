/*
 * Maps only the score to JSON; Index and Lid come from RacingLeague::OnDeserialized.
 */
#include "Static/Racing/RacingThreshold.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<RacingThreshold> {
    static constexpr auto Fields = std::make_tuple(Field("cnt", &RacingThreshold::Count));
};

template struct engine::json::RecordCodec<RacingThreshold>;
