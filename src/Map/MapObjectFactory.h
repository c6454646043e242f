#pragma once
// Turns a model object into its scene object on a map: picks the scene class
// by the first matching row of the class table (model class, entity class,
// entity type, model id), creates it at the entity's size and gives it its
// first update. Kinds whose behaviour comes later are plain map objects that
// carry their class's name.

#include <memory>
#include <string_view>

class MapBase;
class MapObject;
class UserMapObject;

class MapObjectFactory {
public:
    explicit MapObjectFactory(MapBase& map) : Map(map) {}
    virtual ~MapObjectFactory() = default;

    MapBase& Map;

    // Null for a model object without an entity: nothing can be built for it.
    virtual MapObject* Create(const std::shared_ptr<UserMapObject>& userMapObject);

    // The scene class of the first matching row; "MapObject" when none matches.
    static std::string_view SceneClassOf(const UserMapObject& userMapObject);
};
