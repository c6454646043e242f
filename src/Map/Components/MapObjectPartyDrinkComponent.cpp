/*
 * Opens the drink window through the shared map panels and reports the tap as taken.
 */
#include "Map/Components/MapObjectPartyDrinkComponent.h"

#include "Map/MapObjectPanels.h"
#include "UI/Screens/Party/PartyDrinkWindow.h"

bool MapObjectPartyDrinkComponent::OnClick()
{
    MapObjectPanels::Instance().OpenWindow("PartyDrinkWindow", [] { PartyDrinkWindow::Of(nullptr); });
    return true;
}
