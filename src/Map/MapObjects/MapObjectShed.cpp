/*
 * A checked cast narrows the held model; null stays null.
 */
#include "Map/MapObjects/MapObjectShed.h"

#include "User/Map/UserMapObjectShed.h"

::UserMapObjectShed* MapObjectShed::UserMapObjectShed() const
{
    return dynamic_cast<::UserMapObjectShed*>(UserMapObject.get());
}
