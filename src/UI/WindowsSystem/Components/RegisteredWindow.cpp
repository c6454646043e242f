/*
 * Builds windows that carry little more than a class name and a close button, and sends them
 * through WindowsController like other windows. AttacherFor writes the name on the new component,
 * OpenUntilClosed opens one with that attacher, and IsOpen finds it again by comparing names over
 * the controller's open windows.
 */
#include "UI/WindowsSystem/Components/RegisteredWindow.h"

#include "UI/ControlElements/BasicButton.h"
#include "Utils/Utils.h"

#include "engine/ui/RectTransform.h"

#include "Game.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

#include <utility>

WindowsController::Attach RegisteredWindow::AttacherFor(std::string className)
{
    return [className = std::move(className)](engine::GameObject& root) -> AbstractWindow& {
        auto& window = root.AddComponent<RegisteredWindow>();
        window._className = className;
        return window;
    };
}

engine::Promise<void> RegisteredWindow::OpenUntilClosed(const std::string& className)
{
    WindowsController* windows = Game::Windows();
    // The first two flags leave the windows below neither closed nor minimised. The last one makes
    // this open give way while NewWindowsCreationAvailable is off; the null that comes back
    // becomes a resolved promise, so callers never wait for a window that did not appear.
    AbstractWindow* window = windows != nullptr
        ? windows->ScreenChange(className, AttacherFor(className), nullptr, false, false, std::nullopt, false)
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

bool RegisteredWindow::IsOpen(const std::string& className)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return false;
    }
    const auto open = windows->OpenWindows();
    return std::any_of(open.begin(), open.end(), [&className](const AbstractWindow* window) {
        return window->ClassName() == className;
    });
}

void RegisteredWindow::OnAwake()
{
    auto* closeRect = Utils::GetChildComponentByName<engine::RectTransform>(GetGameObject(), "closeButton");
    if (closeRect == nullptr) {
        return;
    }
    engine::GameObject* close = &closeRect->GetGameObject();
    auto* button = close->GetComponent<BasicButton>();
    // The template needs only a RectTransform named closeButton; a missing BasicButton is added
    // here.
    button = button != nullptr ? button : &close->AddComponent<BasicButton>();
    _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { Close(); }));
}

void RegisteredWindow::OnDestroy()
{
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
