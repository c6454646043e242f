/*
 * Looks up the item that pays for a speed-up in the loaded catalogue and adds its key to the base
 * entity's.
 */
#include "Static/Entities/EntitySpeedupHouse.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

std::shared_ptr<Item> EntitySpeedupHouse::SpeedupItem() const
{
    // Before the catalogue is loaded the result is null, so callers must check it.
    if (!Game::Static || !Game::Static->Items) {
        return nullptr;
    }
    const auto& items = *Game::Static->Items;
    // An id left at its default 0 takes the crop ticket.
    return SpeedupItemId < 1 ? items.TicketCrop() : items.Get(SpeedupItemId);
}

template <>
struct engine::json::Mapping<EntitySpeedupHouse> {
    static constexpr auto Fields = std::tuple_cat(
        Mapping<Entity>::Fields, std::make_tuple(Field("speedup_ticket", &EntitySpeedupHouse::SpeedupItemId)));
};

template struct engine::json::RecordCodec<EntitySpeedupHouse>;
