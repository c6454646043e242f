#pragma once
// The window that asks the player to update the game: its button opens the
// game's store page and leaves the window open. Without a close button (a
// forced update) only the back key closes it; a tap outside never does.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <string_view>

class UpdateAvailableWindow : public AbstractWindow {
public:
    static constexpr std::string_view BACKGROUND = "img/update_back";

    // Opens it on the window controller (when there is one), minimising the top window.
    static UpdateAvailableWindow* Of(bool needCloseBtn);

    std::string ClassName() const override { return "UpdateAvailableWindow"; }

    bool NeedCloseBtn = true;

private:
    void Init(bool needCloseBtn);
};
