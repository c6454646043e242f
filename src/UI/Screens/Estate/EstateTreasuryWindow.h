#pragma once
// The treasury pass window. Least form: it opens from its template and shows
// nothing of the pass yet.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class EstateTreasuryWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static EstateTreasuryWindow* Of();

    std::string ClassName() const override { return "EstateTreasuryWindow"; }
};
