#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"

#include "Game.h"
#include "UI/Screens/InfoScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"

void WindowsControllerExtension::OpenConnectionErrorWindow(
    std::optional<std::string> key, std::function<void()> callback)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "[OpenConnectionErrorWindow] no window controller to show it");
        return;
    }
    engine::Handle<WindowsController> controller(windows);
    windows->CloseAllScreensPromise("OpenConnectionErrorWindow", true)
        .Done([controller, key = key.value_or("serverNotAvailable"), callback = std::move(callback)]() mutable {
            if (WindowsController* alive = controller.Get()) {
                ShowConnectionError(*alive, key, std::move(callback));
            }
        });
}

void WindowsControllerExtension::ShowConnectionError(
    WindowsController& windows, const std::string& key, std::function<void()> callback)
{
    InfoScreen* screen = InfoScreen::Of("error_", key, false, true, true);
    if (screen == nullptr) {
        engine::Log::Write(engine::LogLevel::Error, "[OpenConnectionErrorWindow] the window did not open");
        return;
    }
    engine::Handle<InfoScreen> window(screen);
    screen->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok"), [window, callback] {
        if (InfoScreen* alive = window.Get()) {
            alive->CanClose.SetValue(true);
            alive->Close();
        }
        callback();
    });
    screen->SetAdditionalLogParams({{"key", engine::json::Value(key)}});
    screen->CanClose.SetValue(false);
    screen->CanCloseByBackButton = false;
    windows.NewWindowsCreationAvailable = false;
}
