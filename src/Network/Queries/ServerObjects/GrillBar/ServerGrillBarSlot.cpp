/*
 * Maps a grill bar slot to JSON and can end its cooldown locally.
 */
#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBarSlot.h"

#include "engine/json/RecordCodec.h"

#include "Core/GameTime.h"

void ServerGrillBarSlot::ResetCD()
{
    // Cooldown is an end time, so setting it to now ends the wait while the optional stays filled.
    Cooldown = GameTime::Now();
}

template <>
struct engine::json::Mapping<ServerGrillBarSlot> {
    using T = ServerGrillBarSlot;
    static constexpr auto Fields = std::make_tuple(
        Field("icon", &T::Icon),
        Field("in_items", &T::InItems),
        Field("out_items", &T::OutItems),
        Field("tm", &T::Cooldown),
        Field("speedup", &T::SpeedUpPrice));
};

template struct engine::json::RecordCodec<ServerGrillBarSlot>;
