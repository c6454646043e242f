/*
 * Maps a story contract's JSON keys to its members and derives the speed-up price and the results
 * from the values read.
 */
#include "Static/Contracts/StoryContract.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

void StoryContract::OnDeserialized()
{
    // Without a loaded item catalogue the price is built with a null item and the count from
    // "speedup".
    auto crystals = Game::Static && Game::Static->Items ? Game::Static->Items->Money2() : nullptr;
    SpeedUpPrice = ItemCount(crystals, _speedUp);
    if (!OutItems.empty()) {
        SetResult(OutItems.front());
    }
    // A shown result that is already set is kept.
    if (!ShowResult()) {
        SetShowResult(Result());
    }
}

template <>
struct engine::json::Mapping<StoryContract> {
    using T = StoryContract;
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItem>::Fields,
        std::make_tuple(Field("tm", &T::Time), Field("entity", &T::ProductionEntityId), Field("in_items", &T::InItems),
            Field("out_items", &T::OutItems), Field("speedup", &T::_speedUp), Field("max_cnt", &T::MaxCount)));
};

template struct engine::json::RecordCodec<StoryContract>;
