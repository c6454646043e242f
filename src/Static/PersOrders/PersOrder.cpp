/*
 * Builds an order character's localisation key from its Id, so Id 7 gives "guest_order_7", and
 * reuses the base record's JSON fields unchanged.
 */
#include "Static/PersOrders/PersOrder.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"

std::string PersOrder::NameKey() const { return "guest_order_" + std::to_string(Id); }

std::string PersOrder::Name() const { return Game::Localize(NameKey()); }

template <>
struct engine::json::Mapping<PersOrder> {
    static constexpr auto Fields = Mapping<StaticCollectionItemCode>::Fields;
};

template struct engine::json::RecordCodec<PersOrder>;
