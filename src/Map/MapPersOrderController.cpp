#include "Map/MapPersOrderController.h"

#include "Map/MapObjects/MapObjectPersOrder.h"

void MapPersOrderController::Add(MapObjectPersOrder& character) { _characters.emplace_back(&character); }

MapObjectPersOrder* MapPersOrderController::GetByUserPersOrder(const UserPersOrder& order) const
{
    for (const auto& handle : _characters) {
        MapObjectPersOrder* character = handle.Get();
        if (character != nullptr && character->Order.get() == &order) {
            return character;
        }
    }
    return nullptr;
}

void MapPersOrderController::Dispose() { _characters.clear(); }
