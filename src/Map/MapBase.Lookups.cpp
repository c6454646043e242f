// The map's lookups: linear scans over the live children that are map objects.

#include "Map/MapBase.h"

#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"

#include <algorithm>
#include <limits>

namespace {

const Entity* ShownEntity(const MapObject& object)
{
    return object.UserMapObject != nullptr ? object.UserMapObject->Entity.get() : nullptr;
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

std::vector<MapObject*> MapBase::Matching(const std::function<bool(const MapObject&)>& test) const
{
    std::vector<MapObject*> found = MapObjects();
    std::erase_if(found, [&test](const MapObject* object) { return !test(*object); });
    return found;
}

MapObject* MapBase::FirstMatching(const std::function<bool(const MapObject&)>& test) const
{
    for (IsoObject* child : Children) {
        if (auto* object = dynamic_cast<MapObject*>(child); object != nullptr && !object->Disposed && test(*object)) {
            return object;
        }
    }
    return nullptr;
}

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
            return shown->Id == u.Id;
        }
        return object.Position() == IsoCell{u.Position().x, u.Position().y} && shown->Entity == u.Entity;
    });
}

int MapBase::GetMapObjectCount(const Entity& entity) const { return static_cast<int>(GetAllByEntity(entity).size()); }

MapObject* MapBase::GetObjectByEntity(const Entity& entity) const
{
    return FirstMatching([&entity](const MapObject& object) { return ShownEntity(object) == &entity; });
}

std::vector<MapObject*> MapBase::GetAllByEntity(const Entity& entity) const
{
    return Matching([&entity](const MapObject& object) { return ShownEntity(object) == &entity; });
}

MapObject* MapBase::GetObjectByEntitySorted(const Entity& entity, const std::function<int(const MapObject&)>& orderedSelector) const
{
    std::vector<MapObject*> all = GetAllByEntity(entity);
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
