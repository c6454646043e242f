#pragma once
// The treasury pass window. Least form: it opens from its template and shows
// nothing of the pass yet; while it is open the HUD's pass bar stays above it.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string>

class WindowsController;

class EstateTreasuryWindow : public AbstractWindow {
public:
    // Null when there is no window controller or the window is refused.
    static EstateTreasuryWindow* Of();
    static EstateTreasuryWindow* Of(WindowsController& windows);

    std::string ClassName() const override { return "EstateTreasuryWindow"; }

protected:
    void OnAwake() override;
    void OnDestroy() override;
};
