#pragma once
// The farm editor's main menu, opened alone: its new-area button opens the
// new-area window over it. Loading, testing and saving an area have no
// commands in this build, so their buttons do nothing.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

class WindowsController;

class MainMenuWindow : public AbstractWindow {
public:
    // Opens it on the window controller (when there is one), closing the others.
    static MainMenuWindow* Of();
    static MainMenuWindow* Of(WindowsController& windows);

    std::string ClassName() const override { return "MainMenuWindow"; }

    void Init();
};
