#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"

#include <algorithm>
#include <string>

void WindowsController::Open(const std::shared_ptr<AbstractWindow>& window, bool closeAllOther)
{
    if (closeAllOther) {
        CloseAll();
    }
    _windows.push_back(window);
    _opened.Invoke(window.get());
    engine::Handle<WindowsController> self(this);
    std::weak_ptr<AbstractWindow> closing = window;
    window->ClosePromise().Done([self, closing] {
        auto closed = closing.lock();
        if (WindowsController* controller = self.Get(); controller != nullptr && closed != nullptr) {
            controller->_closed.Invoke(closed.get());
        }
    });
}

engine::Promise<void> WindowsController::CloseAllScreensPromise(std::string_view tag, bool)
{
    engine::Log::Write(engine::LogLevel::Debug, "CloseAllScreensPromise " + std::string(tag));
    CloseAll();
    return engine::Promise<void>::Resolved();
}

std::vector<std::shared_ptr<AbstractWindow>> WindowsController::OpenWindows() const
{
    std::vector<std::shared_ptr<AbstractWindow>> open;
    std::copy_if(_windows.begin(), _windows.end(), std::back_inserter(open),
        [](const auto& window) { return !window->IsClosed(); });
    return open;
}

void WindowsController::CloseAll()
{
    // Taken out first: a window's close may open another.
    auto windows = std::move(_windows);
    _windows.clear();
    for (const auto& window : windows) {
        window->Close();
    }
}
