#pragma once
// Chooses the class of a map object and the components it needs from its
// catalogue entity: the first row of the kinds table whose test holds decides.
// Each map owns one, made by the map's own class.

#include "User/Map/UserMapObject.h"

#include "engine/core/Log.h"

#include <memory>

class Entity;
class UserMap;

class UserMapObjectFactory {
public:
    explicit UserMapObjectFactory(::UserMap& userMap) : userMap(&userMap) {}
    virtual ~UserMapObjectFactory() = default;

    // None, logged, without an entity.
    virtual std::shared_ptr<UserMapObject> OfEntity(int id, std::shared_ptr<Entity> entity);
    // An object made from a map row with the row applied; none when the catalogue lacks its entity.
    virtual std::shared_ptr<UserMapObject> OfServerData(const UserMapObject::MapRow& data);

protected:
    // The catalogue entity of a row's entity id; none when unknown.
    virtual std::shared_ptr<Entity> FindEntity(int entityId) const;
    // How a row whose entity is unknown is logged.
    virtual engine::LogLevel UndefinedEntityLevel() const { return engine::LogLevel::Warning; }

    ::UserMap* userMap;
};
