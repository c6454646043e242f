#pragma once
// A mini-game rating answer; the server sends it without keys of its own.

#include "engine/json/Mapper.h"

#include <tuple>

struct ServerMiniGameRating {};

template <>
struct engine::json::Mapping<ServerMiniGameRating> {
    static constexpr auto Fields = std::make_tuple();
};
