#pragma once
// The window that tells what a room of the estate still needs: it is coming
// soon, or locked. Least form: it opens from its template with its room entry
// and calls back when it closes; its face comes with the estate windows.

#include "UI/Screens/Estate/EstateRoomSelectorItem.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include <functional>
#include <string>

class EstateNeedLevelWindow : public AbstractWindow {
public:
    // onHide runs when the window closes, or at once when it cannot open.
    static EstateNeedLevelWindow* Of(const EstateRoomSelectorItem& item, std::function<void()> onHide);

    std::string ClassName() const override { return "EstateNeedLevelWindow"; }

    EstateRoomSelectorItem Item;
};
