/*
 * Holds one player's maps and expansion flags and applies the server's sections to them. Non-const
 * access goes through operator[], which makes a missing map from the static catalogue, so even
 * Farm() or Zoo() may add an entry. The const lookups walk just the maps already made. The getters
 * of well-known buildings rest on Cached, which accepts a remembered object only while its map
 * still lists it. The catalogue listener captures this object, so it is taken off before the
 * object dies.
 */
#include "User/Map/UserMaps.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Map/Story/StoryController.h"
#include "Network/Queries/ServerObjects/Map/ServerSpeedUpEntityData.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/Entity.h"
#include "Static/Expansions/Expansions.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/StaticData.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/UserData.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace {

// Adding and removing both build their delegate here with the same owner. Removal passes an empty
// callback, so the owner and the event type are what the two have in common.
EventController::EventDelegate<GameEvents::StaticEntitiesUpdated> CatalogueRefreshListener(
    const UserMaps* owner, std::function<void(const GameEvents::StaticEntitiesUpdated&)> callback)
{
    return {owner, std::move(callback)};
}

} // namespace

UserMaps::UserMaps(std::string ownerUid, bool isCurrent)
    : _ownerUid(std::move(ownerUid))
{
    // Flags are created nowhere else, so the catalogue has to be loaded before this object is
    // made; otherwise UpdateExpansions finds no id it knows.
    if (Game::Static != nullptr && Game::Static->Expansions != nullptr) {
        for (const auto& [id, expansion] : *Game::Static->Expansions->All) {
            _expansions.emplace(id, std::make_unique<UserMapExpansion>(expansion));
        }
    }
    if (isCurrent && EventController::Instance() != nullptr) {
        EventController::AddListener(
            CatalogueRefreshListener(this, [this](const GameEvents::StaticEntitiesUpdated&) { OnStaticEntitiesUpdated(); }));
        // Remembers that a listener was added, so that StopListening does nothing for maps that
        // never had one.
        _listening = true;
    }
}

UserMaps::~UserMaps() { StopListening(); }

UserMap* UserMaps::operator[](int areaId)
{
    if (auto found = _maps.find(areaId); found != _maps.end()) {
        return found->second.get();
    }
    if (Game::Static == nullptr || Game::Static->Areas == nullptr) {
        return nullptr;
    }
    std::shared_ptr<const Area> area = Game::Static->Areas->Get(areaId);
    if (area == nullptr) {
        return nullptr;
    }
    // The find above failed, so this inserts. _maps owns the map, and the returned pointer
    // survives later insertions but not Dispose() or Remove() of this area.
    return _maps.emplace(areaId, UserMap::Of(_ownerUid, std::move(area))).first->second.get();
}

void UserMaps::Update(const MapsSection* maps)
{
    if (maps == nullptr) {
        return;
    }
    for (const auto& [areaId, record] : *maps) {
        // A first record for an area creates its map here, which also makes IsAreaAvailable true
        // for it.
        if (UserMap* map = (*this)[areaId]) {
            map->Update(&record);
        }
    }
}

void UserMaps::UpdateExpansions(const std::vector<int>* data)
{
    if (data == nullptr) {
        return;
    }
    for (int id : *data) {
        if (auto found = _expansions.find(id); found != _expansions.end()) {
            found->second->IsAvailable = true;
        } else {
            // An unknown id is logged and skipped; the rest of the list still applies.
            engine::Log::Write(engine::LogLevel::Info, "Expansion is undefined " + std::to_string(id));
        }
    }
    // Fires once after the whole list, even if the list was empty or changed no flag.
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(MapEvents::UserMapExpansionsUpdate());
    }
}

void UserMaps::UpdateSpeedupEntities(const SpeedUpSection* data)
{
    if (data == nullptr) {
        return;
    }
    UserMap* farm = Farm();
    if (farm == nullptr) {
        return;
    }
    for (const auto& [entityId, record] : *data) {
        auto house = farm->FindMapObject<UserMapObjectSpeedUpHouse>(
            [entityId](const UserMapObjectSpeedUpHouse& object) { return EntityIdOf(object) == entityId; });
        // A record whose house does not stand on the farm is ignored and not kept for later.
        if (house != nullptr) {
            house->UpdateSpeedUpData(record);
        }
    }
}

void UserMaps::Dispose()
{
    // Comes first so that no catalogue refresh reaches a map being destroyed. Listening is not
    // taken up again: maps made after Dispose() do not follow refreshes. The expansion flags are
    // kept.
    StopListening();
    for (const auto& [id, map] : _maps) {
        map->Destroy();
    }
    _maps.clear();
    // The next load of these areas must parse their data again.
    StoryController::ClearLoadedAreas();
}

void UserMaps::Remove(int areaId)
{
    const auto found = _maps.find(areaId);
    if (found != _maps.end()) {
        // Destroy has to run before the erase, which frees the map and ends the iterator.
        found->second->Destroy();
        _maps.erase(found);
    }
}

int UserMaps::ExpansionsAvailable() const
{
    return static_cast<int>(std::count_if(
        _expansions.begin(), _expansions.end(), [](const auto& entry) { return entry.second->IsAvailable; }));
}

std::vector<ItemCount> UserMaps::CurrentExpansionPrice() const
{
    if (Game::User == nullptr || Game::User->Maps == nullptr || Game::Static == nullptr
        || Game::Static->Expansions == nullptr) {
        return {};
    }
    // The count comes from the current player's maps, even when called on another player's. With 3
    // expansions open it asks for the price of number 4.
    auto price = Game::Static->Expansions->GetPriceByCount(Game::User->Maps->ExpansionsAvailable() + 1);
    return price.value_or(std::vector<ItemCount>{});
}

// An area counts as available as soon as its map exists, whether a server record or a lookup
// through operator[] made it.
bool UserMaps::IsAreaAvailable(const Area& area) const { return _maps.contains(area.Id); }

// The order is by area id, so the farm (1) comes before the zoo (999). The pointers are borrowed,
// not owned.
std::vector<const Area*> UserMaps::GetAllAvailableMaps() const
{
    std::vector<const Area*> areas;
    for (const auto& [id, map] : _maps) {
        areas.push_back(&map->Area());
    }
    return areas;
}

int UserMaps::GetEntityCount(const Entity& entity)
{
    UserMap* farm = Farm();
    return farm != nullptr ? farm->GetMapObjectCount(entity) : 0;
}

int UserMaps::GetEntityMaxCount(const Entity& entity) const
{
    // Game::User tells the level of the current player alone, so for any other owner the limit is
    // the one for level 0.
    const bool current = Game::User != nullptr && Game::User->Uid() == _ownerUid;
    const int level = current && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    return entity.GetCountByUserLevel(level);
}

std::shared_ptr<UserMapObjectSpeedUpHouse> UserMaps::Pump() { return FarmHouse(pump, "PumpHouse"); }

std::shared_ptr<UserMapObjectSpeedUpHouse> UserMaps::Tresher() { return FarmHouse(tresher, "Tresher"); }

std::shared_ptr<UserMapObjectSpeedUpHouse> UserMaps::Vagon() { return FarmHouse(vagon, "Vagon"); }

UserMaps::ObjectPtr UserMaps::RailwayStation()
{
    // Searches all maps made so far, not just the farm; the model id must match exactly, including
    // case, as for the buildings below.
    return Cached(railwayStation, [this] { return GetMapObjectByEntityModelId("RailwayStation", ALL_AREAS); });
}

UserMaps::ObjectPtr UserMaps::Airship() { return FarmObject(airship, "airship"); }

UserMaps::ObjectPtr UserMaps::Academy() { return FarmObject(academy, "academy"); }

UserMaps::ObjectPtr UserMaps::Mine() { return FarmObject(mine, "Mine"); }

UserMaps::ObjectPtr UserMaps::Career() { return FarmObject(career, "career"); }

std::shared_ptr<UserMapObjectSilo> UserMaps::Silo()
{
    return Cached(silo, [this] {
        return FindMapObject<UserMapObjectSilo>(ALL_AREAS, [](const UserMapObject& o) { return TypeOf(o) == "silo"; });
    });
}

std::shared_ptr<UserMapObjectShed> UserMaps::Shed()
{
    return Cached(shed, [this] {
        return FindMapObject<UserMapObjectShed>(ALL_AREAS, [](const UserMapObject& o) { return TypeOf(o) == "shed"; });
    });
}

std::shared_ptr<UserMapObjectFishStorage> UserMaps::FishStorage()
{
    return Cached(fishStorage, [this] {
        // Told apart by model id, whereas the silo and the shed are found by entity type.
        return FindMapObject<UserMapObjectFishStorage>(
            ALL_AREAS, [](const UserMapObject& o) { return ModelIdOf(o) == "FishStorage"; });
    });
}

UserMaps::ObjectPtr UserMaps::GetStorageByUpgradeItem(const std::string& itemModelId)
{
    // The result is also null when the matching storage is not built, so null alone does not mean
    // an unknown item.
    if (itemModelId == "ticket_shed") {
        return Shed();
    }
    if (itemModelId == "ticket_silos") {
        return Silo();
    }
    if (itemModelId == "ticket_fishstorage") {
        return FishStorage();
    }
    return nullptr;
}

UserMaps::ObjectPtr UserMaps::GetUserMapObject(const std::string& entityType) const
{
    return FindMapObject<UserMapObject>(
        ALL_AREAS, [&entityType](const UserMapObject& object) { return TypeOf(object) == entityType; });
}

UserMaps::ObjectPtr UserMaps::GetMapObjectByEntityModelId(const std::string& modelId, int areaId) const
{
    return FindMapObject<UserMapObject>(
        areaId, [&modelId](const UserMapObject& object) { return ModelIdOf(object) == modelId; });
}

// An object without an entity reads as id 0, so a search for 0 would match such objects.
int UserMaps::EntityIdOf(const UserMapObject& object) { return object.Entity != nullptr ? object.Entity->Id : 0; }

std::string UserMaps::ModelIdOf(const UserMapObject& object) { return ModelIdOfEntity(object.Entity.get()); }

std::string UserMaps::ModelIdOfEntity(const Entity* entity) { return entity != nullptr ? entity->ModelId : std::string(); }

std::string UserMaps::TypeOf(const UserMapObject& object)
{
    return object.Entity != nullptr ? object.Entity->Type : std::string();
}

// Being alive is not enough for a remembered object: its map must still return this same object
// under its id. If another now has the id, or none does, the lookup runs again.
template <class T, class Lookup>
std::shared_ptr<T> UserMaps::Cached(std::weak_ptr<T>& cache, Lookup lookup)
{
    // Stored or removed objects leave their map while others may still hold them.
    if (auto held = cache.lock();
        held != nullptr && held->UserMap != nullptr && held->UserMap->GetMapObjectById(held->Id) == held) {
        return held;
    }
    std::shared_ptr<T> found = lookup();
    // A failed lookup leaves the cache empty, so a building that does not exist yet is searched
    // for on each call and found once it appears.
    cache = found;
    return found;
}

std::shared_ptr<UserMapObjectSpeedUpHouse> UserMaps::FarmHouse(
    std::weak_ptr<UserMapObjectSpeedUpHouse>& cache, const char* modelId)
{
    return Cached(cache, [this, modelId] {
        // Farm() may create the farm map, unlike the const search in FarmObject, which finds
        // nothing until that map exists.
        UserMap* farm = Farm();
        return farm != nullptr ? farm->GetUserMapObjectByModelId<UserMapObjectSpeedUpHouse>(modelId) : nullptr;
    });
}

UserMaps::ObjectPtr UserMaps::FarmObject(std::weak_ptr<UserMapObject>& cache, const char* modelId)
{
    return Cached(cache, [this, modelId] { return GetMapObjectByEntityModelId(modelId, FARM); });
}

void UserMaps::OnStaticEntitiesUpdated()
{
    // Only the farm and the zoo are refreshed, and both are made here if the catalogue has them;
    // objects on other maps keep the entity they hold.
    for (UserMap* map : {Farm(), Zoo()}) {
        if (map == nullptr) {
            continue;
        }
        for (const auto& [id, object] : map->MapObjects()) {
            object->UpdateEntity();
        }
    }
}

void UserMaps::StopListening()
{
    // May run twice, from Dispose() and then from the destructor; the second call finds the flag
    // cleared and removes nothing.
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(CatalogueRefreshListener(this, [](const GameEvents::StaticEntitiesUpdated&) {}));
    }
    _listening = false;
}
