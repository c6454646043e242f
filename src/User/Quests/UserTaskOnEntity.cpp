/*
 * Finds the map object a task is about and points the help panel at it. GetTarget goes from the
 * first parameter to a catalogue entity to an object on the current map, and both CanGetHelp and
 * GetHelp rely on it, so a kind that overrides GetTarget changes both.
 */
#include "User/Quests/UserTaskOnEntity.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/StaticData.h"

MapObject* UserTaskOnEntity::GetTarget() const
{
    const MapBase* map = Game::Map();
    const std::shared_ptr<::Entity> entity = FirstDataEntity();
    return map != nullptr && entity != nullptr ? map->GetObjectByEntity(*entity) : nullptr;
}

// Searches again rather than trusting an earlier CanGetHelp, since the object may have left the
// map in between; then nothing happens.
void UserTaskOnEntity::GetHelp()
{
    if (MapObject* target = GetTarget()) {
        ShowHelpPanelAt(*target, "UserTaskOnEntity");
    }
}

// Reads DataInt, so a first parameter that is no number is looked up as id 0.
std::shared_ptr<::Entity> UserTaskOnEntity::FirstDataEntity() const
{
    return DataInt && !DataInt->empty() ? CatalogueEntity(DataInt->front()) : nullptr;
}

MapObject* UserTaskOnEntity::FirstObjectOfCode(std::string_view code)
{
    const MapBase* map = Game::Map();
    const auto* entities = Game::Static != nullptr ? Game::Static->Entities.get() : nullptr;
    const std::shared_ptr<::Entity> entity = entities != nullptr ? entities->Get(code) : nullptr;
    return map != nullptr && entity != nullptr ? map->GetObjectByEntity(*entity) : nullptr;
}

std::shared_ptr<Item> UserTaskOnEntity::ProductOf(const Contract& contract)
{
    std::optional<ItemCount> shown = contract.ShowResult();
    if (!shown) {
        shown = contract.Result();
    }
    return shown ? shown->GetItem() : nullptr;
}
