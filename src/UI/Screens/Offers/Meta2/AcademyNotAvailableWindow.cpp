#include "UI/Screens/Offers/Meta2/AcademyNotAvailableWindow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/ui/Image.h"

#include <string_view>

namespace {

constexpr std::string_view ACADEMY_LOCK_KIND = "academy_lock";

} // namespace

void AcademyNotAvailableWindow::Of()
{
    // Without a window controller the call does nothing, and the caller isn't told.
    if (WindowsController* windows = Game::Windows()) {
        windows->ScreenChange<AcademyNotAvailableWindow>(false, [](AcademyNotAvailableWindow& made) { made.Init(); }, true);
    }
}

void AcademyNotAvailableWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    persIcon = WindowLayout::ImageAt(root, "persIcon");
    panelImage = WindowLayout::ImageAt(root, "panelImage");
    itemTemplate = WindowLayout::ImageAt(root, "itemTemplate");
    itemsViewport = WindowLayout::Node(root, "itemsViewport");
    WindowLayout::AddCloser(*this);
}

void AcademyNotAvailableWindow::Init()
{
    // An image missing from the layout is skipped, and the other one is still loaded.
    if (engine::Image* pers = persIcon.Get()) {
        IconPlacer::LoadOrStandIn(pers, PERS_ICON, IconStandIn::PortraitOf(ACADEMY_LOCK_KIND, Game::Localize("meta2_zookeeper"), PERS_ICON))
            .Done();
    }
    if (engine::Image* panel = panelImage.Get()) {
        // Without the lock's art, which carries the notice's words, a padlock
        // stands in; the layout writes the words beside it.
        IconPlacer::LoadOrStandIn(panel, PANEL_ICON, IconStandIn::LockOf(ACADEMY_LOCK_KIND)).Done();
    }
}
