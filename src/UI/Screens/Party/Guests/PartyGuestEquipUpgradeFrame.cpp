/*
 * Loads the offered item's picture by its path, and does nothing while the icon is unbound.
 */
#include "UI/Screens/Party/Guests/PartyGuestEquipUpgradeFrame.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"

#include "engine/ui/Image.h"

void PartyGuestEquipUpgradeFrame::SetIcon(const std::string& path)
{
    if (itemIcon.Get() != nullptr) {
        IconPlacer::LoadFromAssets(itemIcon.Get(), path);
    }
}
