#pragma once
// Binds an estate object to an object of another map, which the scene shows at
// this object's cell in its place. The bound object is held weakly: its own map
// owns it and may drop it.

#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include <memory>

class UserMapBindObjectComponent : public UserMapObjectAbstractComponent {
public:
    UserMapBindObjectComponent& BindWith(const std::shared_ptr<::UserMapObject>& userMapObject);
    // The bound object (hides the owner, still reachable through the base); none once it is gone.
    std::shared_ptr<::UserMapObject> UserMapObject() const { return _bound.lock(); }

private:
    std::weak_ptr<::UserMapObject> _bound;
};
