#include "UI/Screens/Offers/Meta2/AcademyNotAvailableWindow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/ui/Image.h"

void AcademyNotAvailableWindow::Of()
{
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
    if (engine::Image* pers = persIcon.Get()) {
        IconPlacer::LoadFromAssets(pers, PERS_ICON).Done();
    }
    if (engine::Image* panel = panelImage.Get()) {
        IconPlacer::LoadFromAssets(panel, PANEL_ICON).Done();
    }
}
