/*
 * Reaches the map through the owner object, null while no owner is set, and names a component by
 * its dynamic type.
 */
#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include "User/Map/UserMapObject.h"
#include "Utils/TypeName.h"

#include <typeinfo>

::UserMap* UserMapObjectAbstractComponent::UserMap() const
{
    return _userMapObject != nullptr ? _userMapObject->UserMap : nullptr;
}

std::string UserMapObjectAbstractComponent::ComponentName() const { return ShortTypeName(typeid(*this)); }
