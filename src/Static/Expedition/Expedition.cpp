/*
 * Reads the expedition's settings and answers lookups of its bomb item and slot prices.
 */
#include "Static/Expedition/Expedition.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Utils/MergeUtil/MergeUtil.h"

std::shared_ptr<Item> Expedition::Bomb() const
{
    // The item is fetched from the catalogue on each call, so the result is null while the
    // catalogue is not there.
    return Game::Static && Game::Static->Items ? Game::Static->Items->Get(BombId) : nullptr;
}

std::optional<ItemCount> Expedition::GetSlotPrice(int id) const
{
    // Uses find so that asking for an unlisted slot adds no entry.
    auto found = SlotPrices.find(id);
    if (found == SlotPrices.end()) {
        return std::nullopt;
    }
    return found->second;
}

template <>
struct engine::json::Mapping<Expedition> {
    using T = Expedition;
    // "island_bomb" holds an item id, while "bombs" is a separate table of Bomb records.
    static constexpr auto Fields = std::make_tuple(Field("island_bomb", &T::BombId),
        Field("island_bomb_force", &T::Force), Field("buy_slots", &T::SlotPrices), Field("bombs", &T::Bombs));
};

template struct engine::json::RecordCodec<Expedition>;

template Expedition& MergeUtil::Merge(Expedition&, const Expedition&);
