/*
 * Adds four fixed tile types to those of the owner's entity, so a character without an entity can
 * still walk. A type the entity already lists appears twice.
 */
#include "User/Map/Components/UserMapObjectPartyNPCComponent.h"

#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"

std::vector<TileBaseType> UserMapObjectPartyNPCComponent::AvailableTiles() const
{
    std::vector<TileBaseType> tiles;
    const ::UserMapObject* owner = UserMapObject();
    if (owner != nullptr && owner->Entity != nullptr) {
        tiles = owner->Entity->GetAvailableTiles();
    }
    tiles.insert(tiles.end(), {TileBaseType::TeleportGround, TileBaseType::Ground, TileBaseType::Road, TileBaseType::Sand});
    return tiles;
}
