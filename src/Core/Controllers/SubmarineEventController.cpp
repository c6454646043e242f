#include "Core/Controllers/SubmarineEventController.h"

#include "UI/WindowsSystem/Components/RegisteredWindow.h"

#include <utility>

// The window sells nothing yet: there is no purchase to report to `onBuy`.
void SubmarineEventController::ShowPremiumWindow(std::function<void()>, std::function<void()> onClose)
{
    RegisteredWindow::OpenUntilClosed(PREMIUM_WINDOW).Done([onClose = std::move(onClose)] {
        if (onClose) {
            onClose();
        }
    });
}
