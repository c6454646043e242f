#include "UI/Screens/Airship/AirshipWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

AirshipWindow* AirshipWindow::Of()
{
    WindowsController* windows = Game::Windows();
    AirshipWindow* window = windows != nullptr ? windows->ScreenChange<AirshipWindow>() : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[AirshipWindow] The window did not open");
    }
    return window;
}

void AirshipWindow::OnAwake()
{
    if (engine::GameObject* bar = WindowLayout::Node(GetGameObject(), "progressBar")) {
        progressBar = &engine::RectTransform::Ensure(*bar);
    }
    WindowLayout::AddCloser(*this);
}
