#pragma once
// Placed on a button or picture: a click closes the nearest window above it
// (without asking the input locker), or, outside any window, the controller's
// top window, at most once per `pressDistance` seconds.

#include "UI/WindowsSystem/Components/WindowTapComponent.h"

#include "engine/scene/Handle.h"

class AbstractWindow;

class WindowCloser : public WindowTapComponent {
public:
    double lastPress = -1;
    double pressDistance = 0.5;
    engine::Handle<AbstractWindow> ParentWindow;

protected:
    void CloseStep() override;
};
