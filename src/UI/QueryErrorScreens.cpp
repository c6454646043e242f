#include "UI/QueryErrorScreens.h"

#include "Game.h"
#include "GameReloader.h"
#include "PreloaderScreen.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"

bool QueryErrorScreens::HasPreloader() const
{
    PreloaderScreen* preloader = Game::Preloader();
    return preloader != nullptr && preloader->GetGameObject().ActiveInHierarchy();
}

void QueryErrorScreens::ShowPreloaderConnectionError(
    std::function<void()> onReload, QueryErrorType errorType, const std::string& message)
{
    if (PreloaderScreen* preloader = Game::Preloader()) {
        preloader->OnConnectionError(std::move(onReload), errorType, message);
    }
}

void QueryErrorScreens::OpenConnectionErrorWindow(std::optional<std::string> key, std::function<void()> callback)
{
    auto open = [key = std::move(key), callback = std::move(callback)] {
        InfoScreen::Of("error_", key.value_or("serverNotAvailable"), false, false, false)
            ->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok"), callback)
            .FinishAddingButtons();
    };
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        open();
        return;
    }
    windows->CloseAllScreensPromise("connection error").Done(open);
}

void QueryErrorScreens::Reload(bool needChangeSsk, bool forceReload)
{
    GameReloader::Reload(needChangeSsk, forceReload).Done();
}
