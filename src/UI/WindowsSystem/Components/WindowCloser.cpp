/*
 * Closes the window found above the object, else the controller's top one.
 */
#include "UI/WindowsSystem/Components/WindowCloser.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/core/Time.h"

void WindowCloser::CloseStep()
{
    if (!ParentWindow) {
        ParentWindow = GetComponentInParent<AbstractWindow>();
    }
    if (AbstractWindow* window = ParentWindow.Get()) {
        window->Close();
        return;
    }
    const double now = engine::Time::Now();
    if (now - lastPress > pressDistance) {
        if (WindowsController* windows = Game::Windows()) {
            windows->CloseTopScreen();
        }
    }
    // Moved on by refused presses too: with 0.5, presses at 10.0, 10.4 and 10.8 close one window.
    lastPress = now;
}
