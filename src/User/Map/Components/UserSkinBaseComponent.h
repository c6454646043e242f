#pragma once
// Base of the components that show an object with other art than its own.

#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include <string>

class UserSkinBaseComponent : public UserMapObjectAbstractComponent {
public:
    // The asset path to show in place of the object's own.
    virtual std::string GetAssetPath() const = 0;
};
