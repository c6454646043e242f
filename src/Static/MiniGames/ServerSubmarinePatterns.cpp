/*
 * Maps the pattern tables for the middle and bottom rows to "regular" and "bottom", and
 * instantiates the record's codec.
 */
#include "Static/MiniGames/ServerSubmarinePatterns.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerSubmarinePatterns> {
    using T = ServerSubmarinePatterns;
    static constexpr auto Fields =
        std::make_tuple(Field("regular", &T::regularPatterns), Field("bottom", &T::bottomPatterns));
};

template struct engine::json::RecordCodec<ServerSubmarinePatterns>;
