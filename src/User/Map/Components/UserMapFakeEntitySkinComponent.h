#pragma once
// Shows an object with the art of another catalogue entity.

#include "User/Map/Components/UserSkinBaseComponent.h"

#include <memory>
#include <string>

class Entity;

class UserMapFakeEntitySkinComponent : public UserSkinBaseComponent {
public:
    UserMapFakeEntitySkinComponent& WithEntity(std::shared_ptr<const ::Entity> entity);
    // The owner's map's asset path of the stand-in entity's model; empty without one.
    std::string GetAssetPath() const override;

    std::shared_ptr<const ::Entity> Entity;
};
