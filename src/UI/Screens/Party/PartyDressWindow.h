#pragma once
// The party dressing room, where guests change clothes. Least form: it opens from its template and
// shows nothing of the party yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class GuestTask;

class PartyDressWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused. None preselects no task.
    static PartyDressWindow* Of(const GuestTask* task);

    std::string ClassName() const override { return "PartyDressWindow"; }

    // The task to dress for first; none for none.
    const GuestTask* PreselectedTask = nullptr;
};
