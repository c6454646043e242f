#pragma once
// The window that celebrates a completed estate region. Least form: it opens
// from its template and keeps its region; its face comes with the estate
// windows.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"

#include <string>

class EstateCompleteWindow : public AbstractWindow {
public:
    // Its close promise; resolved at once when the window cannot open.
    static engine::Promise<void> Of(int region);

    std::string ClassName() const override { return "EstateCompleteWindow"; }

    int Region = 0;
};
