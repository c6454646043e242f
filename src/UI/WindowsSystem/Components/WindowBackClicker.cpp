/*
 * Passes the click on to the nearest parent window, if any.
 */
#include "UI/WindowsSystem/Components/WindowBackClicker.h"

#include "UI/WindowsSystem/Components/AbstractWindow.h"

void WindowBackClicker::CloseStep()
{
    if (auto* window = GetComponentInParent<AbstractWindow>()) {
        window->Back();
    }
}
