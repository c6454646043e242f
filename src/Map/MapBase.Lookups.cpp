// The map's lookups: linear scans over the live children that are map objects.

#include "Map/MapBase.h"

#include "Game.h"
#include "Map/Editor/EditorController.h"
#include "Map/Editor/MapEditorTouchController.h"
#include "Map/Expansions/MapSurfaceExpansions.h"
#include "Map/MapHome.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Static/Drops/Drop.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"

#include <algorithm>
#include <limits>

namespace {

// Null for an object without a model as well as for a model without an entity, so callers test one
// pointer. The pointer is borrowed from the model and is meant for use within a single test.
const Entity* ShownEntity(const MapObject& object)
{
    return object.UserMapObject != nullptr ? object.UserMapObject->Entity.get() : nullptr;
}

// On the own farm shown now, an object standing in a locked expansion is out of reach.
bool OutsideLockedExpansions(const MapObject& object)
{
    // Asks the map shown by the game, not the map being searched. On any other map, or before the
    // expansions exist, nothing is locked and every object passes.
    const auto* home = dynamic_cast<const MapHome*>(Game::Map());
    if (home == nullptr || !home->IsHome() || !home->IsFarm() || home->Expansions == nullptr) {
        return true;
    }
    return home->Expansions->IsTileAvailable(object.Position());
}

// Like the expansion test, this looks at the shown map; it is false while no map is shown.
bool OnOwnFarm()
{
    const MapBase* shown = Game::Map();
    return shown != nullptr && shown->IsHome() && shown->IsFarm();
}

bool LevelDrops(const MapObject& object, const Item& item)
{
    const ::UserMapObject* model = object.UserMapObject.get();
    // Each link may be missing: an object without a model, a level or a drop simply drops nothing.
    const std::shared_ptr<::Drop> drop = model != nullptr && model->Level != nullptr ? model->Level->Drop() : nullptr;
    if (drop == nullptr) {
        return false;
    }
    const std::vector<std::shared_ptr<Item>> items = drop->GetAllItems();
    // Items are compared by id, so another instance of the same item matches too.
    return std::any_of(items.begin(), items.end(), [&item](const std::shared_ptr<Item>& dropped) {
        return dropped != nullptr && dropped->Id == item.Id;
    });
}

} // namespace

std::vector<MapObject*> MapBase::MapObjects() const
{
    std::vector<MapObject*> found;
    found.reserve(Children.size());
    for (IsoObject* child : Children) {
        if (auto* object = dynamic_cast<MapObject*>(child); object != nullptr && !object->Disposed) {
            found.push_back(object);
        }
    }
    return found;
}

// Collects first and filters afterwards, so the test runs on a separate list and the result keeps
// the order of the children.
std::vector<MapObject*> MapBase::Matching(const std::function<bool(const MapObject&)>& test) const
{
    std::vector<MapObject*> found = MapObjects();
    std::erase_if(found, [&test](const MapObject* object) { return !test(*object); });
    return found;
}

// Stops at the first hit in child order and builds no list. The walk is over Children itself, so
// the test must not add or remove children.
MapObject* MapBase::FirstMatching(const std::function<bool(const MapObject&)>& test) const
{
    for (IsoObject* child : Children) {
        if (auto* object = dynamic_cast<MapObject*>(child); object != nullptr && !object->Disposed && test(*object)) {
            return object;
        }
    }
    return nullptr;
}

// Reads the cell's own list in the tile matrix instead of scanning the children. Objects without a
// model are left out, so callers may use UserMapObject unchecked.
std::vector<MapObject*> MapBase::MapObjectsOn(IsoCell cell) const
{
    std::vector<MapObject*> objects;
    if (TileMatrix == nullptr) {
        return objects;
    }
    for (IsoObject* isoObject : TileMatrix->GetTileObjects(cell)) {
        if (auto* object = dynamic_cast<MapObject*>(isoObject); object != nullptr && object->UserMapObject != nullptr) {
            objects.push_back(object);
        }
    }
    return objects;
}

bool MapBase::IsEditorTouchActive() const
{
    // The IsAlive test matters: with the editor's controller gone and no controller set, both
    // handles would give null and compare equal.
    return Editor != nullptr && Editor->TouchController.IsAlive() && TouchController.Get() == Editor->TouchController.Get();
}

// Objects waiting for the server share the id -1, so asking for -1 gives whichever of them comes
// first.
MapObject* MapBase::GetById(int id) const
{
    return FirstMatching([id](const MapObject& object) { return object.UserMapObject != nullptr && object.UserMapObject->Id == id; });
}

MapObject* MapBase::GetByUserMapObject(const ::UserMapObject& u) const
{
    return FirstMatching([&u](const MapObject& object) {
        const ::UserMapObject* shown = object.UserMapObject.get();
        if (shown == nullptr) {
            return false;
        }
        // An object placed here and not yet confirmed by the server has no id yet.
        if (shown->Id != -1) {
            // A real id decides alone, wherever the object stands. That lets an update find an
            // object whose model has moved.
            return shown->Id == u.Id;
        }
        // Cell and entity stand in for the id: an object shown at (12, 7) with id -1 matches a
        // model that comes back with id 501, if that model is at (12, 7) and holds the same entity
        // instance.
        return object.Position() == IsoCell{u.Position().x, u.Position().y} && shown->Entity == u.Entity;
    });
}

int MapBase::GetMapObjectCount(const Entity& entity) const { return static_cast<int>(GetAllByEntity(entity).size()); }

MapObject* MapBase::GetObjectByEntity(const Entity& entity) const
{
    // Compares addresses, so the caller must pass the very instance the models hold;
    // GetObjectByEntityId takes any entity with an equal id.
    return FirstMatching([&entity](const MapObject& object) { return ShownEntity(object) == &entity; });
}

std::vector<MapObject*> MapBase::GetAllByEntity(const Entity& entity) const
{
    return Matching([&entity](const MapObject& object) { return ShownEntity(object) == &entity; });
}

MapObject* MapBase::GetObjectByEntitySorted(const Entity& entity, const std::function<int(const MapObject&)>& orderedSelector) const
{
    std::vector<MapObject*> all = GetAllByEntity(entity);
    // The smallest key wins, and the stable sort leaves equal keys in child order: keys 5, 2, 2
    // give the first of the two objects with 2. The selector runs many times per object, so it
    // must return the same key each time.
    std::stable_sort(all.begin(), all.end(), [&orderedSelector](const MapObject* a, const MapObject* b) {
        return orderedSelector(*a) < orderedSelector(*b);
    });
    return all.empty() ? nullptr : all.front();
}

MapObject* MapBase::GetObjectByEntityId(int id) const
{
    return FirstMatching([id](const MapObject& object) { return ShownEntity(object) != nullptr && ShownEntity(object)->Id == id; });
}

std::vector<MapObject*> MapBase::GetAllByEntityId(int id) const
{
    return Matching([id](const MapObject& object) { return ShownEntity(object) != nullptr && ShownEntity(object)->Id == id; });
}

MapObject* MapBase::GetObjectByEntityType(const std::string& type) const
{
    return FirstMatching([&type](const MapObject& object) { return ShownEntity(object) != nullptr && ShownEntity(object)->Type == type; });
}

std::vector<MapObject*> MapBase::GetAllByEntityType(const std::string& type) const
{
    return Matching([&type](const MapObject& object) { return ShownEntity(object) != nullptr && ShownEntity(object)->Type == type; });
}

std::vector<MapObject*> MapBase::GetAllByEntityTypeInverse(const std::vector<std::string>& types) const
{
    // Objects without an entity are left out rather than counted as "other"; an empty list of
    // types gives every object that has an entity.
    return Matching([&types](const MapObject& object) {
        return ShownEntity(object) != nullptr && std::find(types.begin(), types.end(), ShownEntity(object)->Type) == types.end();
    });
}

MapObject* MapBase::GetObjectByEntityModelId(const std::string& modelId) const
{
    return FirstMatching([&modelId](const MapObject& object) {
        return ShownEntity(object) != nullptr && ShownEntity(object)->ModelId == modelId;
    });
}

std::vector<MapObject*> MapBase::GetAllByEntityModelId(const std::string& modelId) const
{
    return Matching([&modelId](const MapObject& object) {
        return ShownEntity(object) != nullptr && ShownEntity(object)->ModelId == modelId;
    });
}

// Compares squared distances, which order the same as real ones without a root. From cell (5, 5),
// o1 at (8, 9) gives 9 + 16 = 25 and o2 at (5, 9) gives 16, so o2 is returned. A null object
// counts as farthest, a tie goes to o1, and two nulls give null.
MapObject* MapBase::GetNearest(IsoCell cell, MapObject* o1, MapObject* o2)
{
    auto distance = [cell](const MapObject* object) {
        if (object == nullptr) {
            return std::numeric_limits<float>::max();
        }
        const float dx = static_cast<float>(object->Position().x - cell.x);
        const float dy = static_cast<float>(object->Position().y - cell.y);
        return dx * dx + dy * dy;
    };
    return distance(o2) < distance(o1) ? o2 : o1;
}

MapObject* MapBase::GetObjectRemovable() const
{
    return FirstMatching([](const MapObject& object) {
        if (dynamic_cast<const MapObjectPresetRemovable*>(&object) == nullptr) {
            return false;
        }
        // The level must ask for items to be removed; an object whose level has no such list is
        // passed over.
        const ::UserMapObject* model = object.UserMapObject.get();
        if (model == nullptr || model->Level == nullptr || !model->Level->RemoveItems) {
            return false;
        }
        // Without the game's checks nothing counts as affordable. The expansion test comes last,
        // so it runs only for objects the player has the items for.
        return Game::Checks != nullptr && Game::Checks->EnoughItems(*model->Level->RemoveItems, 1, 0, false, false)
            && OutsideLockedExpansions(object);
    });
}

// Searches only while the player's own farm is shown, and skips objects in locked expansions. The
// first match in child order is returned, not the nearest.
MapObject* MapBase::GetObjectByRemovableDropItem(const Item& item) const
{
    if (!OnOwnFarm()) {
        return nullptr;
    }
    return FirstMatching([&item](const MapObject& object) { return LevelDrops(object, item) && OutsideLockedExpansions(object); });
}

MapObject* MapBase::GetObjectByRemovableDropItem(const ItemCount& itemCount) const
{
    const std::shared_ptr<Item> item = itemCount.GetItem();
    // A count that names no item finds nothing.
    return item != nullptr ? GetObjectByRemovableDropItem(*item) : nullptr;
}

// Asks neither whose map is shown nor whether the expansion is open, so it also finds objects the
// player cannot reach yet.
MapObject* MapBase::GetObjectByRemovableDropItemWithExpansions(const Item& item) const
{
    return FirstMatching([&item](const MapObject& object) { return LevelDrops(object, item); });
}
