#pragma once
// Makes the objects of the party map: story entities become story objects,
// the guests and characters walking ones; any other entity goes to the base table.

#include "User/Map/UserMapObjectFactory.h"

class UserMapParty;

class UserMapPartyFactory : public UserMapObjectFactory {
public:
    explicit UserMapPartyFactory(::UserMapParty& userMap);

    std::shared_ptr<UserMapObject> OfEntity(int id, std::shared_ptr<Entity> entity) override;

protected:
    // From the party's own catalogue once the map holds it, else the main one.
    std::shared_ptr<Entity> FindEntity(int entityId) const override;
    // A row the location's catalogue lacks is an error there.
    engine::LogLevel UndefinedEntityLevel() const override { return engine::LogLevel::Error; }
};
