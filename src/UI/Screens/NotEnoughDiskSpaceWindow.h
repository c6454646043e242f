#pragma once
// The device has no room left: one "ok" button; the caller learns of the close however it happens.

#include "UI/Screens/InfoScreen.h"

#include <functional>

class NotEnoughDiskSpaceWindow : public InfoScreen {
public:
    // Null when the window controller refuses it.
    static NotEnoughDiskSpaceWindow* Of(std::function<void()> onClose = nullptr);

    std::string ClassName() const override { return AbstractWindow::ClassName(); }
};
