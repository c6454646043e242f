#pragma once
// The screens the request manager opens on a failure, as the game has them:
// the preloader's connection error while the game loads, the connection-error
// window once it has loaded, and the hard reload behind the game-logic errors.

#include "Network/Queries/IQueryErrorScreens.h"

class QueryErrorScreens : public IQueryErrorScreens {
public:
    bool HasPreloader() const override;
    void ShowPreloaderConnectionError(std::function<void()> onReload, QueryErrorType errorType,
        const std::string& message) override;
    // The window stack has no holder of its own to move yet.
    void MoveWindowsHolderToTop() override {}
    void MoveWindowsHolderBack() override {}
    // Closes every window, then shows "error_" and the key ("serverNotAvailable"
    // without one) with one "ok" button that runs `callback`; the player cannot close it.
    void OpenConnectionErrorWindow(std::optional<std::string> key, std::function<void()> callback) override;
    // Lifts the block the connection-error window puts on new windows.
    void AllowNewWindows() override;
    void Reload(bool needChangeSsk, bool forceReload) override;
};
