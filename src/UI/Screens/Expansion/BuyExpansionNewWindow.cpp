#include "UI/Screens/Expansion/BuyExpansionNewWindow.h"

#include "Map/Expansions/MapHomeExpansion.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

BuyExpansionNewWindow* BuyExpansionNewWindow::Of(WindowsController& windows, const MapHomeExpansion& expansion)
{
    return windows.ScreenChange<BuyExpansionNewWindow>(
        false, [&expansion](BuyExpansionNewWindow& window) { window.Init(expansion); }, true);
}

void BuyExpansionNewWindow::Init(const MapHomeExpansion& expansion) { Expansion = &expansion; }
