/*
 * Announces the tap first, then runs the inherited click handling.
 */
#include "Map/MapObjects/MapObjectStoryOfferSportCamp.h"

void MapObjectStoryOfferSportCamp::OnClick()
{
    OnClickEvent.Invoke();
    MapObjectStoryOffer::OnClick();
}
