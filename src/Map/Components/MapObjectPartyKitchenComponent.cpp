/*
 * Answers a tap by opening the kitchen window through the shared panels, then returns true.
 */
#include "Map/Components/MapObjectPartyKitchenComponent.h"

#include "Map/MapObjectPanels.h"
#include "UI/Screens/Party/PartyKitchenWindow.h"

bool MapObjectPartyKitchenComponent::OnClick()
{
    MapObjectPanels::Instance().OpenWindow("PartyKitchenWindow", [] { PartyKitchenWindow::Of(nullptr); });
    return true;
}
