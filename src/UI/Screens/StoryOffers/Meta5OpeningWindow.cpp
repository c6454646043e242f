/*
 * Shows a window with a single picture: OnAwake binds the icon node and the closer, and Init then
 * starts loading ICON_PATH into the image, or does nothing when the template has no such node.
 */
#include "UI/Screens/StoryOffers/Meta5OpeningWindow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/ui/Image.h"

Meta5OpeningWindow* Meta5OpeningWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? windows->ScreenChange<Meta5OpeningWindow>(false, [](Meta5OpeningWindow& made) { made.Init(); }, false)
        : nullptr;
}

void Meta5OpeningWindow::OnAwake()
{
    icon = WindowLayout::ImageAt(GetGameObject(), "icon");
    WindowLayout::AddCloser(*this);
}

void Meta5OpeningWindow::Init()
{
    if (engine::Image* image = icon.Get()) {
        IconPlacer::LoadFromAssets(image, ICON_PATH).Done();
    }
}
