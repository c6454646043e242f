/*
 * Maps the animation's JSON keys "type" and "time" to its two members.
 */
#include "Static/Entities/EstateAnim.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EstateAnim> {
    using T = EstateAnim;
    static constexpr auto Fields = std::make_tuple(Field("type", &T::Type), Field("time", &T::Time));
};

template struct engine::json::RecordCodec<EstateAnim>;
