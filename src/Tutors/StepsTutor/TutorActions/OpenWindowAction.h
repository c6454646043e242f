#pragma once
// Opens a window and waits for it to close.

#include "Tutors/StepsTutor/TutorActions/AbstractTutorAction.h"

#include <functional>
#include <utility>

class AbstractWindow;

class OpenWindowAction : public AbstractTutorAction {
public:
    explicit OpenWindowAction(std::function<AbstractWindow*()> openWindowAction)
        : _openWindowAction(std::move(openWindowAction))
    {
    }

protected:
    // Rejected when no window opened.
    engine::Promise<void> Execute() override;

private:
    std::function<AbstractWindow*()> _openWindowAction;
};
