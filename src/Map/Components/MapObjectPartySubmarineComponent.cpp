/*
 * Supplies the two steps its base class leaves to the station: a static availability check, which
 * needs no party instance, and the opening of the window.
 */
#include "Map/Components/MapObjectPartySubmarineComponent.h"

#include "Map/MapObjectPanels.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"

bool MapObjectPartySubmarineComponent::IsAvailable(const UserStoryOfferPartyHawaii& /*party*/) const
{
    return UserStoryOfferPartyHawaii::IsSubmarineAvailable();
}

void MapObjectPartySubmarineComponent::OpenWindow()
{
    MapObjectPanels::Instance().OpenWindow("PartySubmarineWindow", [] { PartySubmarineWindow::Of(); });
}
