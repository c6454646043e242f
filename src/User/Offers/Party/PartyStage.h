#pragma once
// The stage a party is in: stars are collected until the main guest comes for
// a while; after it the party collects again or cools down.

#include <cstdint>

enum class PartyStage : std::int32_t { StarsCollect = 0, MainGuest = 1, CoolDown = 2 };
