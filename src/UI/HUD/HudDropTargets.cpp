#include "UI/HUD/HudDropTargets.h"

#include "UI/Screens/SiloAndShed/SiloAndShedHudSideView.h"

// Each bar takes only its own storage type.
void HudDropTargets::ShowSideView(const ItemCount& pack)
{
    for (const engine::Handle<SiloAndShedHudSideView>& view : SideViews) {
        if (SiloAndShedHudSideView* side = view.Get()) {
            side->ShowPanel(pack);
        }
    }
}
