/*
 * Forwards the buffs' window requests to the shared window helpers; without a windows controller
 * the info window is skipped silently.
 */
#include "User/Buffs/BuffsWindows.h"

#include "Game.h"
#include "Static/Items/ItemBuff.h"
#include "UI/Screens/Buffs/BuffsStoreFullWindow.h"
#include "UI/Screens/InfoScreenExtensions.h"

#include <optional>
#include <string>

void BuffsWindows::OpenNotAvailable(std::string_view textKey)
{
    if (WindowsController* windows = Game::Windows()) {
        InfoScreenExtensions::OpenInfoWindow(*windows, "attention", std::string(textKey), true, std::nullopt, false);
    }
}

engine::Promise<void> BuffsWindows::OpenStoreFull(const std::shared_ptr<ItemBuff>& buff)
{
    // The window's bool answer is dropped, since callers only wait for it to be answered.
    return BuffsStoreFullWindow::Of(buff, false).Then([](bool) {});
}
