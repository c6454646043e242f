/*
 * Forwards each call to the preloader, the window system or the reloader and keeps no state of its
 * own. The preloader and the windows controller are fetched anew on each call, and a null one is
 * passed over.
 */
#include "UI/QueryErrorScreens.h"

#include "Game.h"
#include "GameReloader.h"
#include "PreloaderScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"

#include "engine/scene/GameObject.h"

bool QueryErrorScreens::HasPreloader() const
{
    PreloaderScreen* preloader = Game::Preloader();
    // A preloader that exists but is hidden, by itself or through a parent, counts as none.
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
    WindowsControllerExtension::OpenConnectionErrorWindow(std::move(key), std::move(callback));
}

void QueryErrorScreens::AllowNewWindows()
{
    if (WindowsController* windows = Game::Windows()) {
        windows->NewWindowsCreationAvailable = true;
    }
}

void QueryErrorScreens::Reload(bool needChangeSsk, bool forceReload)
{
    // The caller gets no word of when the reload ends.
    GameReloader::Reload(needChangeSsk, forceReload).Done();
}
