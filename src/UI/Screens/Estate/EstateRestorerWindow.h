#pragma once
// The restorer's orders window. Least form: it opens from its template and
// shows nothing of the restorer's orders yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class EstateRestorerWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static EstateRestorerWindow* Of();

    std::string ClassName() const override { return "EstateRestorerWindow"; }
};
