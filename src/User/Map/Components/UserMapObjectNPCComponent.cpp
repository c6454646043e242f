/*
 * Answers the walking questions from the owner's story entity, read afresh each time, with
 * fallbacks for an owner without one. The record supplies the player flag here and the bound
 * scripts through the base class.
 */
#include "User/Map/Components/UserMapObjectNPCComponent.h"

#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/UserMapObject.h"

void UserMapObjectNPCComponent::Update(const ServerUserMapObject& objData)
{
    // The base reads the bound scripts; without this call the character would get none from its
    // record.
    UserMapObjectAbstractPersComponent::Update(objData);
    if (objData.IsPlayer) {
        _isPlayer = *objData.IsPlayer;
    }
}

void UserMapObjectNPCComponent::ToObject(ServerUserMapObject& objData) const
{
    UserMapObjectAbstractPersComponent::ToObject(objData);
    // False is left out of the record, and Update keeps the flag when the field is absent, so a
    // fresh component stays a non-player.
    if (_isPlayer) {
        objData.IsPlayer = true;
    }
}

int UserMapObjectNPCComponent::RunSpeed() const
{
    const EntityStory* entity = Entity();
    return entity != nullptr ? entity->RunSpeed : 0;
}

std::string UserMapObjectNPCComponent::IdleAnim() const
{
    const EntityStory* entity = Entity();
    return entity != nullptr ? entity->AnimName.value_or("") : "";
}

bool UserMapObjectNPCComponent::CanMoveThrowObjects() const
{
    const EntityStory* entity = Entity();
    return entity != nullptr && entity->GoThrowObjects;
}

std::vector<TileBaseType> UserMapObjectNPCComponent::AvailableTiles() const
{
    std::vector<TileBaseType> tiles;
    if (const EntityStory* entity = Entity()) {
        tiles = entity->GetAvailableTiles();
    }
    // Added outside the check, so without a story entity this is the one tile type left.
    tiles.push_back(TileBaseType::TeleportGround);
    return tiles;
}

const EntityStory* UserMapObjectNPCComponent::Entity() const
{
    const ::UserMapObject* owner = UserMapObject();
    // The cast gives null both for a missing entity and for one of another class, so callers need
    // a single check.
    return owner != nullptr ? dynamic_cast<const EntityStory*>(owner->Entity.get()) : nullptr;
}
