#pragma once
// Placed on a button or picture of a window: a click does what the back key
// does to the nearest window above it.

#include "UI/WindowsSystem/Components/WindowTapComponent.h"

class WindowBackClicker : public WindowTapComponent {
protected:
    void CloseStep() override;
};
