/*
 * A checked cast narrows the held model; null stays null.
 */
#include "Map/MapObjects/MapObjectSilo.h"

#include "User/Map/UserMapObjectSilo.h"

::UserMapObjectSilo* MapObjectSilo::UserMapObjectSilo() const
{
    return dynamic_cast<::UserMapObjectSilo*>(UserMapObject.get());
}
