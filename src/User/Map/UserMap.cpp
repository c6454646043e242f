/*
 * Holds the objects of one player's area in a table keyed by id and keeps it in step with the
 * server and with the player's own building. In Update, base rows create or change objects,
 * records then fill them in, listeners are told, and objects marked as removed leave the table
 * after that. Building and storing change the table and the player's goods at once and queue an
 * operation for the server. Objects are shared, so one may outlive the map, with its UserMap
 * pointer cleared.
 */
#include "User/Map/UserMap.h"

#include "BuildSettings/BuildSettings.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Network/Queries/Operations/Api/Map/MapObjectAddFromStoreOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectAddOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectMoveOperation.h"
#include "Network/Queries/Operations/Api/Map/MapObjectToStoreOperation.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/Entity.h"
#include "Static/Settings.h"
#include "Static/Shop/ShopItemEntity.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMapObjectFactory.h"
#include "User/Map/UserMapParty.h"
#include "User/Map/UserMapStory.h"
#include "User/Map/UserMapRequests.h"
#include "User/MapStore/UserMapStore.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string_view>

namespace {

// GenerateId searches from 10000 to 399999 and goes on from 501001 once those are taken; the ids
// between the two ranges are skipped by that search.
constexpr int FIRST_GENERATED_ID = 10000;
constexpr int GENERATED_ID_TRIES = 390000;
constexpr int SECOND_GENERATED_ID = 501001;

bool HasAsset(const std::string& path)
{
    // Without an assets manager no path counts as present, so GetAssetPath ends at its plain
    // entity path.
    const AssetsManager* assets = AssetsManager::Instance();
    return assets != nullptr && assets->HasAddressable(path);
}

// "area:object" → the object id when the area is `areaId`.
std::optional<int> ReservedIdIn(const std::string& text, int areaId)
{
    const auto colon = text.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    // For area 3, "3:120" gives 120 and "4:120" gives nothing. std::stoi throws on text that is no
    // number or too large, and such an entry is skipped instead of ending the search for an id.
    try {
        if (std::stoi(text.substr(0, colon)) != areaId) {
            return std::nullopt;
        }
        return std::stoi(text.substr(colon + 1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void RaiseMapObjectUpdate(const std::shared_ptr<UserMapObject>& object)
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(MapEvents::UserMapObjectUpdate(object));
    }
}

} // namespace

// The first matching test decides, so an area that is both party and story gets the party map. A
// null area matches none and reaches the plain map, whose constructor throws.
std::unique_ptr<UserMap> UserMap::Of(std::string ownerUid, std::shared_ptr<const ::Area> area)
{
    if (area != nullptr && area->IsParty()) {
        return std::make_unique<UserMapParty>(std::move(ownerUid), std::move(area));
    }
    if (area != nullptr && (area->IsEstate() || area->IsEstate2())) {
        return std::make_unique<UserMapEstate>(std::move(ownerUid), std::move(area));
    }
    if (area != nullptr && area->IsStory()) {
        return std::make_unique<UserMapStory>(std::move(ownerUid), std::move(area));
    }
    return std::make_unique<UserMap>(std::move(ownerUid), std::move(area));
}

UserMap::UserMap(std::string ownerUid, std::shared_ptr<const ::Area> area)
    : _ownerUid(std::move(ownerUid))
    , _area(std::move(area))
{
    // Tests the member because the parameter has been moved from and is null by now.
    if (_area == nullptr) {
        throw std::invalid_argument("[UserMap] A map needs its area");
    }
}

UserMap::~UserMap()
{
    // Events may keep objects alive after their map.
    for (const auto& [id, object] : _mapObjects) {
        // A removal still waiting for its delay tests this pointer, so clearing it also keeps that
        // removal away from the destroyed map.
        object->UserMap = nullptr;
    }
}

bool UserMap::IsOwnerCurrent() const { return Game::User != nullptr && Game::User->Uid() == _ownerUid; }

UserMapObjectFactory& UserMap::Factory()
{
    // Made on first use and reused for later rows.
    if (_factory == nullptr) {
        _factory = CreateUserMapObjectFactory();
    }
    return *_factory;
}

std::unique_ptr<UserMapObjectFactory> UserMap::CreateUserMapObjectFactory()
{
    return std::make_unique<UserMapObjectFactory>(*this);
}

void UserMap::Update(const ServerUserMap* serverUserMap)
{
    ChangedObjects changed;
    if (serverUserMap != nullptr) {
        changed = UpdateMapData(serverUserMap->Map ? &*serverUserMap->Map : nullptr);
        ChangedObjects objects = UpdateObjectsData(serverUserMap->ObjectsData ? &*serverUserMap->ObjectsData : nullptr);
        // An object with both a row and a record is in the list twice and so raises two update
        // events.
        changed.insert(changed.end(), objects.begin(), objects.end());
        UpdateDecorData(serverUserMap->DecorData ? &*serverUserMap->DecorData : nullptr);
    }
    for (const ObjectPtr& object : changed) {
        if (object != nullptr) {
            RaiseMapObjectUpdate(object);
        }
    }
    // Runs after the events, so a listener still finds an object marked as removed in the table.
    TryRemoveAllServerChangedObjects(changed);
    // Components come last, when rows and records are already in. They are updated for a null
    // serverUserMap too and receive that null.
    _components.ForEachGrowing([serverUserMap](UserMapAbstractComponent& component) { component.Update(serverUserMap); });
}

UserMap::ChangedObjects UserMap::UpdateMapData(const MapRows* map)
{
    ChangedObjects changed;
    if (map == nullptr) {
        return changed;
    }
    changed.reserve(map->size());
    for (const MapRow& row : *map) {
        if (row.empty()) {
            // Each row adds exactly one entry, null where no object was changed or made, so
            // entries and rows stay aligned. Update and the removal step skip the nulls.
            changed.push_back(nullptr);
            continue;
        }
        // The sign decides whether a row may create an object: 120 updates object 120 or makes it,
        // while -120 only updates it and is ignored when the table has no such object.
        const int id = std::abs(row[0]);
        auto found = _mapObjects.find(id);
        if (found != _mapObjects.end()) {
            found->second->UpdateBase(row);
            changed.push_back(found->second);
        } else if (row[0] > 0) {
            ObjectPtr made = Factory().OfServerData(row);
            // A null from the factory is reported but not stored, because the loops over the table
            // use their entries without a null check.
            if (made != nullptr) {
                _mapObjects[id] = made;
            }
            changed.push_back(std::move(made));
        } else {
            changed.push_back(nullptr);
        }
    }
    return changed;
}

UserMap::ChangedObjects UserMap::UpdateObjectsData(const ObjectRecords* objectsData)
{
    ChangedObjects changed;
    if (objectsData == nullptr) {
        return changed;
    }
    for (const auto& [key, record] : *objectsData) {
        const int id = std::abs(key);
        auto found = _mapObjects.find(id);
        // A record does not create objects. The rows must therefore be applied first, or the
        // records of new objects would be dropped here.
        if (found == _mapObjects.end()) {
            engine::Log::Write(engine::LogLevel::Info, "No objectId " + std::to_string(id));
            continue;
        }
        // Held here: an object cleared by its own record leaves the table during its update.
        ObjectPtr object = found->second;
        object->Update(record);
        changed.push_back(std::move(object));
    }
    return changed;
}

void UserMap::UpdateDecorData(const UserDecorRewards::Section* decorData) { MapDecorRewards.Update(decorData); }

void UserMap::TryRemoveAllServerChangedObjects(const ChangedObjects& changedUserMapObjects)
{
    for (const ObjectPtr& object : changedUserMapObjects) {
        if (object == nullptr || !object->IsRemoved) {
            continue;
        }
        // Only the very object: a later row may have put another one under the id.
        if (auto found = _mapObjects.find(object->Id); found != _mapObjects.end() && found->second == object) {
            _mapObjects.erase(found);
        }
    }
}

engine::Promise<void> UserMap::PreloadAllSounds(Progress) { return engine::Promise<void>::Resolved(); }

engine::Promise<void> UserMap::PreloadAllEntities(Progress) { return engine::Promise<void>::Resolved(); }

std::string UserMap::GetAssetPath(const std::string& modelName) const
{
    if (modelName.empty()) {
        return {};
    }
    std::optional<std::string> candidate;
    if (const auto* location = GetUserMapComponent<UserMapLocationStatic>()) {
        candidate = "Island_" + std::to_string(location->CatalogID()) + "/" + modelName;
    }
    const ::Settings* settings = Game::Settings();
    // The holiday path replaces the island path only when the island asset is missing, so an
    // island's own model wins. For "barn" on island 7 the order is Island_7/barn,
    // Entities/barn_ny, Entities/barn.
    if (settings != nullptr && settings->HAPPY_NEW_YEAR && (!candidate || !HasAsset(*candidate))) {
        candidate = "Entities/" + modelName + "_ny";
    }
    // The holiday path has not been tested yet, so the candidate is checked here once more. The
    // plain path below is returned untested.
    if (candidate && HasAsset(*candidate)) {
        return *candidate;
    }
    return "Entities/" + modelName;
}

std::vector<std::string> UserMap::GetEntityAssetPaths() const
{
    std::vector<std::string> paths;
    for (const auto& [id, object] : _mapObjects) {
        if (object->Entity != nullptr) {
            // One path per object, so a model shared by several objects appears several times.
            paths.push_back(GetAssetPath(object->Entity->ModelName()));
        }
    }
    return paths;
}

void UserMap::SetMapObject(int id, ObjectPtr userMapObject)
{
    // Null takes the entry out, since a stored null would break the loops over the table. For a
    // real object only the table changes: its own Id and UserMap stay as the caller left them.
    if (userMapObject == nullptr) {
        _mapObjects.erase(id);
        return;
    }
    _mapObjects[id] = std::move(userMapObject);
}

int UserMap::GenerateId(const Entity& entity) const
{
    // The editor counts on from the highest id, which an ordered map keeps last: 1, 2 and 7 give
    // 8.
    if (BuildSettings::IsFarmEditor()) {
        return _mapObjects.empty() ? 1 : _mapObjects.rbegin()->first + 1;
    }
    // The entity may bring reserved ids. The first one for this area that no object of the same
    // model holds is used; when none is left, the general search below takes over.
    if (!entity.ObjectIds.empty()) {
        std::set<int> taken;
        for (const auto& [id, object] : _mapObjects) {
            if (HasModelId(*object, entity.ModelId)) {
                taken.insert(id);
            }
        }
        for (const std::string& text : entity.ObjectIds) {
            if (auto id = ReservedIdIn(text, Area().Id); id && !taken.contains(*id)) {
                return *id;
            }
        }
    }
    // Takes the lowest free id, so the id of an object that has left the table can be given out
    // again.
    for (int id = FIRST_GENERATED_ID; id < FIRST_GENERATED_ID + GENERATED_ID_TRIES; ++id) {
        if (!_mapObjects.contains(id)) {
            return id;
        }
    }
    int id = SECOND_GENERATED_ID;
    while (_mapObjects.contains(id)) {
        ++id;
    }
    return id;
}

UserMap::MapRows UserMap::GetMapData() const
{
    MapRows rows;
    rows.reserve(_mapObjects.size());
    for (const auto& [id, object] : _mapObjects) {
        rows.push_back(object->GetBaseData());
    }
    return rows;
}

std::map<std::string, std::string> UserMap::GetObjectsData() const
{
    std::map<std::string, std::string> records;
    for (const auto& [id, object] : _mapObjects) {
        // Objects without a record are left out, so this can hold fewer entries than GetMapData
        // has rows.
        if (auto record = object->GetObjectData()) {
            records.emplace(std::to_string(id), std::move(*record));
        }
    }
    return records;
}

void UserMap::BuildMapObject(const ObjectPtr& userMapObject, const ShopItemEntity& shopItem)
{
    // Nothing here tests whether the player holds the price, so the caller has to.
    if (auto price = shopItem.Price(); price && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(std::vector<ItemCount>{*price}, Area().Id);
    }
    // Has to come before the operation is made, because it gives the object the id that is sent.
    PlaceBuiltObject(userMapObject);
    // Counted on this map: the map shown may be another one, or none.
    const int count = userMapObject->Entity != nullptr ? GetMapObjectCount(*userMapObject->Entity) : 1;
    const UserMapObject::Cell cell = userMapObject->Position();
    // The new object is already in the count, so one is subtracted: building the third of an
    // entity sends 2, the number that stood before. The max keeps the number from going below 0.
    UserMapRequests::Queue(std::make_shared<MapObjectAddOperation>(Area().Id, shopItem.Id, shopItem.EntityId,
        userMapObject->Id, cell.x, cell.y, userMapObject->IsRotated, std::max(count - 1, 0)));
}

// Follows the same steps as BuildMapObject, but takes the entity out of the store in place of
// paying a price, and sends no count.
void UserMap::BuildMapObjectFromStore(const ObjectPtr& userMapObject)
{
    const int entityId = userMapObject->Entity != nullptr ? userMapObject->Entity->Id : 0;
    if (Game::User != nullptr && Game::User->Store != nullptr) {
        Game::User->Store->RemoveEntity(entityId);
    }
    PlaceBuiltObject(userMapObject);
    const UserMapObject::Cell cell = userMapObject->Position();
    UserMapRequests::Queue(std::make_shared<MapObjectAddFromStoreOperation>(
        Area().Id, entityId, userMapObject->Id, cell.x, cell.y, userMapObject->IsRotated));
}

// Only reports the move: cell and rotation are read from the object, so it must already stand in
// its new place.
void UserMap::MoveMapObject(const UserMapObject& userMapObject) const
{
    const UserMapObject::Cell cell = userMapObject.Position();
    UserMapRequests::Queue(std::make_shared<MapObjectMoveOperation>(
        Area().Id, userMapObject.Id, cell.x, cell.y, userMapObject.IsRotated));
}

void UserMap::ToStore(const UserMapObject& userMapObject)
{
    // An object that cannot be stored is left on the map, and no operation is queued.
    if (userMapObject.Entity == nullptr || !userMapObject.Entity->Storable) {
        return;
    }
    // The id and the stored entity are read before the erase, because the table may hold the last
    // reference to the object and the parameter would then dangle.
    const int id = userMapObject.Id;
    auto stored = userMapObject.Entity->GetEntityForPutToStorage();
    _mapObjects.erase(id);
    // Only the map of the current player fills that player's store; IsOwnerCurrent also proves
    // that Game::User is not null. The operation below is queued in either case.
    if (IsOwnerCurrent() && Game::User->Store != nullptr && stored != nullptr) {
        Game::User->Store->AddEntities(stored->Id, 1);
    }
    UserMapRequests::Queue(std::make_shared<MapObjectToStoreOperation>(Area().Id, id));
}

void UserMap::RemoveMapObject(UserMapObject& userMapObject, bool needTrigger, const UserMapObject::Delay& delay)
{
    if (!delay) {
        TakeOut(userMapObject, needTrigger);
        return;
    }
    // The weak pointer lets the object go while the delay runs. The map is then reached through
    // the object and not through a captured this, since the destructor clears that pointer.
    std::weak_ptr<UserMapObject> weak = userMapObject.weak_from_this();
    delay->Then([weak, needTrigger] {
        auto object = weak.lock();
        if (object != nullptr && object->UserMap != nullptr) {
            object->UserMap->TakeOut(*object, needTrigger);
        }
    }).Done();
}

UserMap::ObjectPtr UserMap::GetMapObjectById(int id) const
{
    auto found = _mapObjects.find(id);
    return found != _mapObjects.end() ? found->second : nullptr;
}

UserMap::ObjectPtr UserMap::GetMapObjectByEntityId(int entityId) const
{
    return FindMapObject<UserMapObject>(
        [entityId](const UserMapObject& object) { return object.Entity != nullptr && object.Entity->Id == entityId; });
}

// Compares entities by address, so only objects sharing this very instance count.
// GetMapObjectByEntityId compares the ids instead.
int UserMap::GetMapObjectCount(const Entity& entity) const
{
    return static_cast<int>(std::count_if(_mapObjects.begin(), _mapObjects.end(),
        [&entity](const auto& entry) { return entry.second->Entity.get() == &entity; }));
}

std::vector<UserMap::ObjectPtr> UserMap::GetAllMapObjects(const Entity& entity) const
{
    // Matches by address, as GetMapObjectCount does.
    return FindAllMapObjects<UserMapObject>(
        [&entity](const UserMapObject& object) { return object.Entity.get() == &entity; });
}

std::vector<UserMap::ObjectPtr> UserMap::GetAllMapObjects(const std::string& entityType) const
{
    return FindAllMapObjects<UserMapObject>([&entityType](const UserMapObject& object) {
        return object.Entity != nullptr && object.Entity->Type == entityType;
    });
}

bool UserMap::HasEnergyFlag() const
{
    // Looks at all levels an entity has, not just the object's current one. RemoveEnergy need only
    // be present on one of them; its value is not read.
    return std::any_of(_mapObjects.begin(), _mapObjects.end(), [](const auto& entry) {
        const auto& entity = entry.second->Entity;
        if (entity == nullptr || !entity->Levels) {
            return false;
        }
        return std::any_of(entity->Levels->begin(), entity->Levels->end(),
            [](const auto& level) { return level.second != nullptr && level.second->RemoveEnergy.has_value(); });
    });
}

bool UserMap::HasModelId(const UserMapObject& object, const std::string& modelId)
{
    return object.Entity != nullptr && object.Entity->ModelId == modelId;
}

void UserMap::PlaceBuiltObject(const ObjectPtr& userMapObject)
{
    // Tested before anything changes, so the throw leaves the object and the table as they were.
    if (userMapObject->Entity == nullptr) {
        throw std::invalid_argument("[UserMap] A built object needs its entity");
    }
    // The order matters: the id is the key in the table, the map pointer is set before StartBuild
    // so the object can reach its map from there, and the events come last so that listeners find
    // a placed object with its build started.
    userMapObject->Id = GenerateId(*userMapObject->Entity);
    userMapObject->UserMap = this;
    _mapObjects[userMapObject->Id] = userMapObject;
    userMapObject->StartBuild();
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(MapEvents::UserMapObjectStartBuild(userMapObject));
    }
    RaiseMapObjectUpdate(userMapObject);
}

void UserMap::TakeOut(UserMapObject& userMapObject, bool needTrigger)
{
    userMapObject.IsRemoved = true;
    // Keeps the object alive after the erase, which may drop the table's reference, and gives the
    // event something to carry. The object must already be owned by a shared pointer for this call
    // to work.
    ObjectPtr held = userMapObject.shared_from_this();
    // The id may belong to another object by now, for instance after a delay, and that one must
    // stay.
    if (auto found = _mapObjects.find(userMapObject.Id); found != _mapObjects.end() && found->second == held) {
        _mapObjects.erase(found);
    }
    if (needTrigger) {
        RaiseMapObjectUpdate(held);
    }
}
