#include "UI/Screens/Buffs/BuffsStoreWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/Buffs/BuffCard.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"

BuffsStoreWindow* BuffsStoreWindow::Of()
{
    WindowsController* windows = Game::Windows();
    BuffsStoreWindow* window = windows != nullptr ? windows->ScreenChange<BuffsStoreWindow>() : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[BuffsStoreWindow] The window did not open");
    }
    return window;
}

void BuffsStoreWindow::OnAwake()
{
    allStore.clear();
    for (BuffCard* card : GetGameObject().GetComponentsInChildren<BuffCard>(true)) {
        allStore.emplace_back(card);
    }
    WindowLayout::AddCloser(*this);
}
