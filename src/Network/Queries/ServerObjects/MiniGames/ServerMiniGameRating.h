#pragma once
// A mini-game rating answer; the server sends it without keys of its own.

#include "engine/json/Mapper.h"

#include <tuple>

struct ServerMiniGameRating {};

ENGINE_JSON_RECORD(ServerMiniGameRating);
