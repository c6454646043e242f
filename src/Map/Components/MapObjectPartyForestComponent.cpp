/*
 * Supplies the two steps that the base station's OnClick calls: the availability test, which needs
 * no data from the party passed in, and the opening of the window.
 */
#include "Map/Components/MapObjectPartyForestComponent.h"

#include "Map/MapObjectPanels.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"

bool MapObjectPartyForestComponent::IsAvailable(const UserStoryOfferPartyHawaii& /*party*/) const
{
    return UserStoryOfferPartyHawaii::IsForestAvailable();
}

void MapObjectPartyForestComponent::OpenWindow()
{
    MapObjectPanels::Instance().OpenWindow("PartyForestWindow", [] { PartyForestWindow::Of(); });
}
