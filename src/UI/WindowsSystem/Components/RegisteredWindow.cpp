#include "UI/WindowsSystem/Components/RegisteredWindow.h"

#include "engine/scene/GameObject.h"

#include <utility>

WindowsController::Attach RegisteredWindow::AttacherFor(std::string className)
{
    return [className = std::move(className)](engine::GameObject& root) -> AbstractWindow& {
        auto& window = root.AddComponent<RegisteredWindow>();
        window._className = className;
        return window;
    };
}
