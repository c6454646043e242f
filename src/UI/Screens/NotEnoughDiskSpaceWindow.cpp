/*
 * Opens an information box with a single "ok" button and passes its closing on to the caller. The
 * text is set while the controller creates the window, and the button and the close callback are
 * added once it is known to exist.
 */
#include "UI/Screens/NotEnoughDiskSpaceWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

NotEnoughDiskSpaceWindow* NotEnoughDiskSpaceWindow::Of(std::function<void()> onClose)
{
    WindowsController* windows = Game::Windows();
    NotEnoughDiskSpaceWindow* window = windows != nullptr
        ? windows->ScreenChange<NotEnoughDiskSpaceWindow>(false,
              [](NotEnoughDiskSpaceWindow& box) {
                  box.InitEmpty("not_enough_disk_space_title", "not_enough_disk_space_desc", true);
              })
        : nullptr;
    // A refused window returns before onClose is registered, so the callback never runs and the
    // caller has to act on the null itself.
    if (window == nullptr) {
        return nullptr;
    }
    window->AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("ok")).FinishAddingButtons();
    if (onClose) {
        window->ClosePromise().Done(std::move(onClose));
    }
    return window;
}
