/*
 * Binds the contract's fields to their JSON keys and turns its bare energy number into an item
 * count.
 */
#include "Static/Story/Energy/EnergyContract.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EnergyContract> {
    using T = EnergyContract;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Time),
        Field("energy", &T::EnergyCount),
        Field("speedup", &T::Speedup),
        Field("speedup_advert_id", &T::SpeedupAdvertId),
        Field("in_items", &T::items));
};

// Has to stay below the Mapping specialization, which must be declared before anything
// instantiates it.
template struct engine::json::RecordCodec<EnergyContract>;

ItemCount EnergyContract::Energy() const
{
    // Without the item catalogue the count keeps its number but has a null item.
    const bool catalogue = Game::Static != nullptr && Game::Static->Items != nullptr;
    return ItemCount(catalogue ? Game::Static->Items->Energy() : nullptr, EnergyCount);
}
