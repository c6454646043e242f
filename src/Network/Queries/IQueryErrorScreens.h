#pragma once
// The screens the request manager opens when an exchange fails: the preloader's
// connection error while the game loads, the connection-error window once it
// has loaded, and the reload behind the game-logic windows. The window system,
// the preloader and the reloader stand behind it.

#include "Network/Queries/Operations/QueryErrorType.h"

#include <functional>
#include <optional>
#include <string>

class IQueryErrorScreens {
public:
    virtual ~IQueryErrorScreens() = default;

    // A preloader screen exists.
    virtual bool HasPreloader() const = 0;
    // PreloaderScreen.OnConnectionError: an error text with a button that calls `onReload`.
    virtual void ShowPreloaderConnectionError(std::function<void()> onReload, QueryErrorType errorType,
        const std::string& message) = 0;
    // WindowsController.HOLDER to the top of its siblings.
    virtual void MoveWindowsHolderToTop() = 0;
    // WindowsController.HOLDER back to sibling position 1.
    virtual void MoveWindowsHolderBack() = 0;
    // WindowsControllerExtension.OpenConnectionErrorWindow: closes all screens and
    // shows "error_" + key ("serverNotAvailable" without a key) with one button
    // that runs `callback`; no other window opens until new windows are allowed again.
    virtual void OpenConnectionErrorWindow(std::optional<std::string> key, std::function<void()> callback) = 0;
    // WindowsController.NewWindowsCreationAvailable = true.
    virtual void AllowNewWindows() = 0;
    // GameReloader.Reload.
    virtual void Reload(bool needChangeSsk, bool forceReload) = 0;
};
