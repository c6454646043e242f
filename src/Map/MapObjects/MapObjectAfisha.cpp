/*
 * Opens one fixed window, and on another player's farm skips even the base click handling.
 */
#include "Map/MapObjects/MapObjectAfisha.h"

#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"

void MapObjectAfisha::OnClick()
{
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    MapObject::OnClick();
    MapObjectWindows::Instance().Open("NeedLevelWindow.OfAfisha");
}
