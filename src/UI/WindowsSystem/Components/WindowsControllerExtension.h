#pragma once
// Typed shortcuts that open one window and hand it its arguments. Those for
// windows other features have not built yet are added with those windows.

#include <functional>
#include <optional>
#include <string>

class WindowsController;

class WindowsControllerExtension {
public:
    // Closes every window (forced, so a window that cannot close never keeps
    // the error away), then shows "error_" with the key ("serverNotAvailable"
    // without one) and one "ok" button that closes it and runs `callback`.
    // Until the callback allows them again, only info screens open.
    static void OpenConnectionErrorWindow(std::optional<std::string> key, std::function<void()> callback);

private:
    static void ShowConnectionError(WindowsController& windows, const std::string& key, std::function<void()> callback);
};
