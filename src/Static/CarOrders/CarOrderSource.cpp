/*
 * Gives a car order source its localized name by id: Id 3 reads the text "car_order_3".
 */
#include "Static/CarOrders/CarOrderSource.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"

std::string CarOrderSource::Name() const
{
    return Game::Localize("car_order_" + std::to_string(Id));
}

template <>
struct engine::json::Mapping<CarOrderSource> {
    // No fields beyond the base item's are read, so its list is reused.
    static constexpr auto Fields = Mapping<StaticCollectionItem>::Fields;
};

template struct engine::json::RecordCodec<CarOrderSource>;
