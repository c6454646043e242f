/*
 * Opens the dressing window through the shared map panels and reports the tap as taken.
 */
#include "Map/Components/MapObjectPartyDressComponent.h"

#include "Map/MapObjectPanels.h"
#include "UI/Screens/Party/PartyDressWindow.h"

bool MapObjectPartyDressComponent::OnClick()
{
    MapObjectPanels::Instance().OpenWindow("PartyDressWindow", [] { PartyDressWindow::Of(nullptr); });
    return true;
}
