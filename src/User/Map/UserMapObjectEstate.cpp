/*
 * Views Entity as its estate kind through a borrowed, non-owning pointer.
 */
#include "User/Map/UserMapObjectEstate.h"

#include "Static/Entities/EntityEstate.h"

const EntityEstate* UserMapObjectEstate::EstateEntity() const
{
    return dynamic_cast<const EntityEstate*>(Entity.get());
}
