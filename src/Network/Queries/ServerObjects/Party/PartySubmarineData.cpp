/*
 * Maps the submarine section of the party's record to three records nested as the JSON is: the
 * main record reaches the dealt sequences under "maps" and the store additions under "store".
 */
#include "Network/Queries/ServerObjects/Party/PartySubmarineData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartySubmarineMapCycleData> {
    using T = PartySubmarineMapCycleData;
    static constexpr auto Fields = std::make_tuple(Field("start", &T::Start), Field("cycle", &T::Cycle),
        Field("bottom", &T::Bottom), Field("ingredient_start", &T::IngredientStart),
        Field("ingredient_cycle", &T::IngredientCycle));
};

template <>
struct engine::json::Mapping<PartySubmarineStore> {
    using T = PartySubmarineStore;
    static constexpr auto Fields = std::make_tuple(Field("items", &T::Items));
};

template <>
struct engine::json::Mapping<PartySubmarineData> {
    using T = PartySubmarineData;
    // The strings are the server's spelling and differ from the field names, as with "upgrd" for
    // Upgrades and "free_cnt" for FreeCount, so renaming a field must leave its key alone.
    static constexpr auto Fields = std::make_tuple(Field("map_id", &T::MapId), Field("maps", &T::Maps),
        Field("upgrd", &T::Upgrades), Field("free", &T::Free), Field("free_cnt", &T::FreeCount),
        Field("pos", &T::Pos), Field("store", &T::Store));
};

template struct engine::json::RecordCodec<PartySubmarineMapCycleData>;
template struct engine::json::RecordCodec<PartySubmarineStore>;
template struct engine::json::RecordCodec<PartySubmarineData>;
