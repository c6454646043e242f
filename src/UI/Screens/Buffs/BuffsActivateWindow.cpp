#include "UI/Screens/Buffs/BuffsActivateWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"

#include <utility>

BuffsActivateWindow* BuffsActivateWindow::Of()
{
    WindowsController* windows = Game::Windows();
    BuffsActivateWindow* window = windows != nullptr ? windows->ScreenChange<BuffsActivateWindow>(false, nullptr, true) : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[BuffsActivateWindow] The window did not open");
    }
    return window;
}

void BuffsActivateWindow::OnAwake()
{
    for (auto [name, button] : {std::pair{"btnActivate", &btnActivate}, std::pair{"btnRemove", &btnRemove}}) {
        engine::GameObject* node = WindowLayout::Node(GetGameObject(), name);
        *button = node != nullptr ? node->GetComponent<BasicButton>() : nullptr;
    }
    WindowLayout::AddCloser(*this);
}
