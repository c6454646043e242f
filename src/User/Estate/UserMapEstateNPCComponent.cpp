/*
 * Narrows the base component's owner to an estate object with a checked cast.
 */
#include "User/Estate/UserMapEstateNPCComponent.h"

#include "User/Map/UserMapObjectEstate.h"

UserMapObjectEstate* UserMapEstateNPCComponent::UserMapObject() const
{
    return dynamic_cast<UserMapObjectEstate*>(UserMapObjectAbstractPersComponent::UserMapObject());
}
