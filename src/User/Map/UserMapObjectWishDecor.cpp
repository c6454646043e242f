/*
 * Lets a map row swap the entity of an existing wish decor after the base update has run.
 */
#include "User/Map/UserMapObjectWishDecor.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/StaticData.h"

void UserMapObjectWishDecor::UpdateBase(const MapRow& mapData)
{
    UserMapObject::UpdateBase(mapData);
    if (mapData.size() < 2 || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return;
    }
    // An id the catalogue lacks leaves the current entity in place.
    if (auto entity = Game::Static->Entities->Get(mapData[1]); entity != nullptr && entity != Entity) {
        Entity = std::move(entity);
    }
}
