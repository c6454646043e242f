#pragma once
// Makes the objects of an estate: estate entities become estate objects with
// the components of their kind; any other entity goes to the base table.

#include "User/Map/UserMapObjectFactory.h"

class UserMapEstate;

class UserMapEstateFactory : public UserMapObjectFactory {
public:
    explicit UserMapEstateFactory(::UserMapEstate& userMap);

    std::shared_ptr<UserMapObject> OfEntity(int id, std::shared_ptr<Entity> entity) override;

protected:
    // From the estate's own catalogue once the map holds it, else the main one.
    std::shared_ptr<Entity> FindEntity(int entityId) const override;
    // A row the estate's catalogue lacks is an error there.
    engine::LogLevel UndefinedEntityLevel() const override { return engine::LogLevel::Error; }
};
