#pragma once
// The farm editor's main menu, opened alone.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <memory>

class MainMenuWindow : public AbstractWindow {
public:
    // Opens it on the window controller (when there is one), closing the others.
    static MainMenuWindow* Of();

    std::string ClassName() const override { return "MainMenuWindow"; }
};
