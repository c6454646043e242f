/*
 * Describes the salon catalogue's JSON to the codec and finds the move item. The catalogue nests a
 * Cell per tile kind and a small link object for the move, so each of the three types has its own
 * key table. Only the item's id is stored; MoveItem turns it into an item through the global item
 * catalogue.
 */
#include "Network/Queries/ServerObjects/Party/PartyBeautySaloonStatic.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartyBeautySaloonStatic::Cell> {
    using T = PartyBeautySaloonStatic::Cell;
    static constexpr auto Fields = std::make_tuple(Field("reward", &T::Price), Field("probability", &T::SpawnChance));
};

template <>
struct engine::json::Mapping<PartyBeautySaloonStatic::LinkItemValueModel> {
    // The id sits one level down: {"move": {"item": 7}} gives move.ItemId 7.
    static constexpr auto Fields = std::make_tuple(Field("item", &PartyBeautySaloonStatic::LinkItemValueModel::ItemId));
};

template <>
struct engine::json::Mapping<PartyBeautySaloonStatic> {
    using T = PartyBeautySaloonStatic;
    static constexpr auto Fields = std::make_tuple(Field("sizex", &T::SizeX), Field("sizey", &T::SizeY),
        Field("adp_id", &T::AdvertId), Field("cells", &T::Cells), Field("move", &T::move),
        Field("start_moves", &T::StartMoves));
};

template struct engine::json::RecordCodec<PartyBeautySaloonStatic::Cell>;
template struct engine::json::RecordCodec<PartyBeautySaloonStatic::LinkItemValueModel>;
template struct engine::json::RecordCodec<PartyBeautySaloonStatic>;

std::shared_ptr<Item> PartyBeautySaloonStatic::MoveItem() const
{
    // The checks run left to right, so a call made before the static data or its items exist gives
    // null.
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(move.ItemId) : nullptr;
}
