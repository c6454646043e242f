#pragma once
// Makes the objects of a story island: story entities become story objects
// with the components of their kind; any other entity goes to the base table.

#include "User/Map/UserMapObjectFactory.h"

class UserMapStory;

class UserMapStoryFactory : public UserMapObjectFactory {
public:
    explicit UserMapStoryFactory(::UserMapStory& userMap);

    std::shared_ptr<UserMapObject> OfEntity(int id, std::shared_ptr<Entity> entity) override;

protected:
    // From the island's own catalogue once the map holds it, else the main one.
    std::shared_ptr<Entity> FindEntity(int entityId) const override;
    // A row the location's catalogue lacks is an error there.
    engine::LogLevel UndefinedEntityLevel() const override { return engine::LogLevel::Error; }
};
