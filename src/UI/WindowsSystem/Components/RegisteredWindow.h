#pragma once
// The window component of a registered class whose own component is not built
// yet: its template opens and closes like any window and reports the
// registered class name, so watches on that class already work.

#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <string>

class RegisteredWindow : public AbstractWindow {
public:
    // Adds a stand-in that answers to `className`.
    static WindowsController::Attach AttacherFor(std::string className);

    std::string ClassName() const override { return _className; }

private:
    std::string _className;
};
