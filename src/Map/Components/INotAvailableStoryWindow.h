#pragma once
// The window that tells the player a story object cannot be cleared yet; its
// button runs the given action after closing.

#include <functional>

class INotAvailableStoryWindow {
public:
    virtual ~INotAvailableStoryWindow() = default;
    virtual void OpenNotAvailableStoryWindow(std::function<void()> onButton) = 0;
};
