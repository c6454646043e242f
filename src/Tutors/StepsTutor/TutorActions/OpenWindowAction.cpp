/*
 * Runs the stored opener and returns the close promise of the window it gives.
 */
#include "Tutors/StepsTutor/TutorActions/OpenWindowAction.h"

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <exception>
#include <stdexcept>

engine::Promise<void> OpenWindowAction::Execute()
{
    // Calling an empty std::function would throw, so it counts as no window.
    AbstractWindow* window = _openWindowAction ? _openWindowAction() : nullptr;
    if (window == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("[OpenWindowAction] The action opened no window")));
    }
    return window->ClosePromise();
}
