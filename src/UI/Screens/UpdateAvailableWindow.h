#pragma once
// The window that asks the player to update the game.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <memory>

class UpdateAvailableWindow : public AbstractWindow {
public:
    // Opens it on the window controller (when there is one) without closing the others.
    static UpdateAvailableWindow* Of(bool needCloseBtn);

    std::string ClassName() const override { return "UpdateAvailableWindow"; }

    bool NeedCloseBtn = true;
};
