/*
 * Reads an expansion and turns its keyed price entries into a plain list.
 */
#include "Static/Expansions/Expansion.h"

#include "engine/json/RecordCodec.h"

void Expansion::OnDeserialized()
{
    // Cleared first, so that a repeated call rebuilds the price instead of doubling it. The
    // entries' keys are not carried over.
    InItems.clear();
    InItems.reserve(_tmpInItems.size());
    for (const auto& [key, price] : _tmpInItems) {
        InItems.push_back(price);
    }
}

template <>
struct engine::json::Mapping<Expansion> {
    using T = Expansion;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItem>::Fields,
        std::make_tuple(Field("in_it", &T::_tmpInItems), Field("ticket", &T::Ticket)));
};

template struct engine::json::RecordCodec<Expansion>;
