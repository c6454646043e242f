/*
 * Reads a player's own contract and answers for its results, experience and building from the
 * server's drop list and entity id. OnDeserialized must run after the fields are read, as it
 * derives the results and the local run count from them. The building is kept as an id and looked
 * up in the entity catalogue on each call.
 */
#include "Static/Contracts/DynamicContract.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include <algorithm>

// A contract without "dropmain_res" entries keeps the results the farm
// contract's steps gave it rather than reading past the empty list.
void DynamicContract::OnDeserialized()
{
    // Has to come first: it clears the results, so the ones set from the drop list below would be
    // lost if it ran after them.
    StaticInitialization();
    if (!_drop.empty()) {
        SetResult(_drop.front());
        SetShowResult(_drop.front());
    }
    UsedLocal = Used;
}

std::optional<ItemCount> DynamicContract::Result() const
{
    if (_result) {
        return _result;
    }
    return _drop.empty() ? std::nullopt : std::optional<ItemCount>(_drop.front());
}

// StaticInitialization calls this while the shown result is cleared and already gets the first
// drop entry, if there is one, so its own fallback to Result is skipped.
std::optional<ItemCount> DynamicContract::ShowResult() const
{
    if (_showResult) {
        return _showResult;
    }
    return _drop.empty() ? std::nullopt : std::optional<ItemCount>(_drop.front());
}

int DynamicContract::GetExp(bool /*withBonus*/) const
{
    auto exp = Game::Static && Game::Static->Items ? Game::Static->Items->Exp() : nullptr;
    if (!exp) {
        return 0;
    }
    // Takes the count of the first experience entry: a drop of 10 of some item and 5 experience
    // gives 5, with or without the bonus asked for.
    auto entry =
        std::find_if(_drop.begin(), _drop.end(), [&](const ItemCount& count) { return count.ItemId == exp->Id; });
    return entry == _drop.end() ? 0 : entry->Count;
}

std::shared_ptr<EntityProduction> DynamicContract::ProductionEntity() const
{
    if (!Game::Static || !Game::Static->Entities) {
        return nullptr;
    }
    // An entity of another kind fails the cast and gives none, just as an id without an entity
    // would.
    return std::dynamic_pointer_cast<EntityProduction>(Game::Static->Entities->Get(EntityId));
}

void DynamicContract::SetProductionEntity(const std::shared_ptr<EntityProduction>& entity)
{
    EntityId = entity ? entity->Id : 0;
}

template <>
struct engine::json::Mapping<DynamicContract> {
    using T = DynamicContract;
    // Shares the farm contract's common keys, but the time is read from "tm" here and from "time"
    // there.
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItem>::Fields,
        FarmContractKeys<T>::Fields,
        std::make_tuple(Field("eid", &T::EntityId), Field("tm", &T::Time), Field("dropmain_res", &T::_drop),
            Field("usecnt", &T::UseCount), Field("used", &T::Used)));
};

template struct engine::json::RecordCodec<DynamicContract>;
