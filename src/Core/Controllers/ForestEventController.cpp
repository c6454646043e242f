#include "Core/Controllers/ForestEventController.h"

#include "Utils/AnimationController/AbstractAnimationController.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"

#include <utility>

// The window sells nothing yet: there is no purchase to report to `onBuy`.
void ForestEventController::ShowPremiumWindow(std::function<void()>, std::function<void()> onClose)
{
    RegisteredWindow::OpenUntilClosed(PREMIUM_WINDOW).Done([onClose = std::move(onClose)] {
        if (onClose) {
            onClose();
        }
    });
}

engine::Promise<engine::Handle<AbstractAnimationController>> ForestEventController::GetPersAnim(
    engine::RectTransform*, bool)
{
    return engine::Promise<engine::Handle<AbstractAnimationController>>::Resolved(engine::Handle<AbstractAnimationController>{});
}

engine::Promise<void> ForestEventController::GetRating(int) { return engine::Promise<void>::Resolved(); }
