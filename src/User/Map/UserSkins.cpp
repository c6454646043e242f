/*
 * Keeps the stored skins by type and hangs them on the player's map objects through a skin
 * component. An update stores the records that differ, then finds the objects their items cover
 * and rebuilds each object's skin list from everything stored. The late pass takes the same path
 * for objects without a component. The entities of a skin's item are the link between a skin and
 * its objects.
 */
#include "User/Map/UserSkins.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapEvents.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/SkinItem.h"
#include "Static/StaticData.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMaps.h"
#include "User/Map/UserSkin.h"
#include "User/UserData.h"

#include <algorithm>

namespace {

// The catalogue entities of the skin's item; empty without an item.
std::vector<std::shared_ptr<Entity>> SkinEntities(const UserSkin& skin)
{
    std::vector<std::shared_ptr<Entity>> entities;
    const auto item = skin.Item();
    if (item == nullptr || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return entities;
    }
    for (const int id : item->EntityIds) {
        if (auto entity = Game::Static->Entities->Get(id)) {
            entities.push_back(std::move(entity));
        }
    }
    return entities;
}

void AddOnce(std::vector<std::shared_ptr<UserMapObject>>& objects, std::shared_ptr<UserMapObject> object)
{
    if (object != nullptr && std::find(objects.begin(), objects.end(), object) == objects.end()) {
        objects.push_back(std::move(object));
    }
}

} // namespace

// Types the section does not name keep their stored skin.
void UserSkins::Update(const engine::json::OrderedMap<std::string, UserSkin>* skins)
{
    if (skins == nullptr) {
        return;
    }
    std::vector<std::shared_ptr<UserSkin>> changed;
    for (const auto& [type, skin] : *skins) {
        const auto stored = Skins.find(type);
        // An unchanged skin is skipped, so its objects are not rebuilt and no update event is
        // raised for them.
        if (stored != Skins.end() && stored->second != nullptr && *stored->second == skin) {
            continue;
        }
        // A new object replaces the stored one instead of being edited in place, so whoever still
        // holds the earlier pointer keeps the old end time until given a new list.
        auto made = std::make_shared<UserSkin>(skin);
        Skins.insert_or_assign(type, made);
        changed.push_back(std::move(made));
    }
    // Runs after the storing loop because ApplyTo reads the whole of Skins: an object covered by
    // two changed skins must find both already stored.
    for (const auto& skin : changed) {
        for (const auto& object : CoveredObjects(*skin)) {
            ApplyTo(object);
        }
    }
}

void UserSkins::LateSkinsUpdate()
{
    for (const auto& [type, skin] : Skins) {
        for (const auto& object : CoveredObjects(*skin)) {
            // ApplyTo adds the component, so an object covered by several skins is handled at the
            // first of them and receives all its running skins then.
            if (!object->HasUserMapComponent<UserSkinObjectComponent>()) {
                ApplyTo(object);
            }
        }
    }
}

UserSkins::SkinList UserSkins::GetSkinsByEntity(const Entity& entity) const
{
    SkinList found;
    for (const auto& [type, skin] : Skins) {
        const auto item = skin->Item();
        // With an end time of 100, a skin counts at clock 99 (1 second left) and is left out at
        // 100.
        if (skin->TimeLeft() >= 1 && item != nullptr
            && std::find(item->EntityIds.begin(), item->EntityIds.end(), entity.Id) != item->EntityIds.end()) {
            found.push_back(skin);
        }
    }
    return found;
}

std::shared_ptr<UserSkin> UserSkins::GetSkinByType(const std::string& type) const
{
    const auto stored = Skins.find(type);
    return stored != Skins.end() ? stored->second : nullptr;
}

std::vector<std::shared_ptr<Entity>> UserSkins::GetAllEntities() const
{
    std::vector<std::shared_ptr<Entity>> all;
    for (const auto& [type, skin] : Skins) {
        for (auto& entity : SkinEntities(*skin)) {
            if (std::find(all.begin(), all.end(), entity) == all.end()) {
                all.push_back(std::move(entity));
            }
        }
    }
    return all;
}

std::vector<std::shared_ptr<UserMapObject>> UserSkins::CoveredObjects(const UserSkin& skin) const
{
    std::vector<std::shared_ptr<UserMapObject>> objects;
    const auto entities = SkinEntities(skin);
    // Stops here so that the map query is never given an empty entity filter.
    if (entities.empty()) {
        return objects;
    }
    if (UserData.Maps != nullptr) {
        for (auto& object : UserData.Maps->GetAllMapObjects<UserMapObject>(&entities, UserMaps::ALL_AREAS)) {
            AddOnce(objects, std::move(object));
        }
    }
    // The scene may show another player's map, whose objects must not get these skins. Objects
    // already found through the player's maps are dropped by AddOnce.
    const MapBase* shown = Game::Map();
    if (shown != nullptr && shown->OwnerUid() == UserData.Uid()) {
        for (const auto& entity : entities) {
            for (const MapObject* sceneObject : shown->GetAllByEntity(*entity)) {
                AddOnce(objects, sceneObject->UserMapObject);
            }
        }
    }
    return objects;
}

void UserSkins::ApplyTo(const std::shared_ptr<UserMapObject>& object) const
{
    auto& component = object->AddUserMapComponent<UserSkinObjectComponent>();
    // The list is rebuilt whole, so skins that have run out disappear from it; the event follows
    // so that listeners see the new list.
    component.SetSkins(object->Entity != nullptr ? GetSkinsByEntity(*object->Entity) : SkinList{});
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(object));
    }
}
