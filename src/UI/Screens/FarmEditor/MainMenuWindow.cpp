/*
 * Opens the menu through the window controller, whose callback runs Init to connect the new-area
 * button; a template without that button still opens, with nothing connected.
 */
#include "UI/Screens/FarmEditor/MainMenuWindow.h"

#include "Game.h"
#include "UI/Screens/FarmEditor/NewAreaWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

MainMenuWindow* MainMenuWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : Of(*windows);
}

MainMenuWindow* MainMenuWindow::Of(WindowsController& windows)
{
    return windows.ScreenChange<MainMenuWindow>(true, [](MainMenuWindow& menu) { menu.Init(); }, true);
}

void MainMenuWindow::Init()
{
    engine::GameObject* node = GetGameObject().Find("Content/Panel/btnNew");
    if (auto* btnNew = node != nullptr ? node->GetComponent<engine::Button>() : nullptr) {
        // Each Init adds a subscription, so a second run on the same window would call
        // NewAreaWindow::Of twice per click.
        btnNew->OnClick().Subscribe([](engine::Unit) { NewAreaWindow::Of(); });
    }
}
