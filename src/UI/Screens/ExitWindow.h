#pragma once
// The question whether to leave the game. The input-lock overlay is off while
// it is open, so it stays usable while a request holds the lock.

#include "UI/Screens/InfoScreen.h"

class WindowsController;

class ExitWindow : public InfoScreen {
public:
    // Null when the window controller refuses it.
    static ExitWindow* Of();
    static ExitWindow* Of(WindowsController& windows);

    std::string ClassName() const override { return AbstractWindow::ClassName(); }
    void Close() override;
};
