/*
 * Closes the tutorial hand after the inherited click, whoever owns the farm.
 */
#include "Map/MapObjects/MapObjectStoryOfferWorkshop.h"

void MapObjectStoryOfferWorkshop::OnClick()
{
    MapObjectStoryOffer::OnClick();
    CloseTutorHand();
}
