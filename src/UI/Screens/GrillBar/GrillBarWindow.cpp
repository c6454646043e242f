#include "UI/Screens/GrillBar/GrillBarWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"

GrillBarWindow* GrillBarWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<GrillBarWindow>();
}

void GrillBarWindow::OnAwake() { povar = WindowLayout::Node(GetGameObject(), "povar"); }
