#include "UI/Screens/Estate/EstateRoomSelectorItem.h"

void EstateRoomSelectorItem::Setup(int regionId, const UserMap* userLocation)
{
    _regionId = regionId;
    _userLocation = userLocation;
}
