#pragma once
// The party submarine game. Least form: it opens from its template and shows nothing of the party
// yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class PartySubmarineWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static PartySubmarineWindow* Of();

    std::string ClassName() const override { return "PartySubmarineWindow"; }
};
