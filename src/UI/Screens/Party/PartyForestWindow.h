#pragma once
// The party forest game. Least form: it opens from its template and shows nothing of the party yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class PartyForestWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static PartyForestWindow* Of();

    std::string ClassName() const override { return "PartyForestWindow"; }
};
