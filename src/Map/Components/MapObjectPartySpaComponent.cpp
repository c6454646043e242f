/*
 * Answers a tap by opening the spa window through the shared panels, then returns true.
 */
#include "Map/Components/MapObjectPartySpaComponent.h"

#include "Map/MapObjectPanels.h"
#include "UI/Screens/Party/PartySPAWindow.h"

bool MapObjectPartySpaComponent::OnClick()
{
    MapObjectPanels::Instance().OpenWindow("PartySPAWindow", [] { PartySPAWindow::Of(nullptr); });
    return true;
}
