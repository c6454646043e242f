#pragma once
// Opening the help frames of the flower-week editions: over the other
// windows, without minimising them, and waited for until they close.

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
// Making a frame destroys its gesture reader on failure, which needs the whole type.
#include "Utils/Gestures/GestureController.h"

#include "engine/core/Promise.h"

class FlowerWeekFrame {
public:
    FlowerWeekFrame() = delete;

    // Resolved when the frame closes; at once when none opens.
    template <class T>
    static engine::Promise<void> Open()
    {
        WindowsController* windows = Game::Windows();
        return windows != nullptr ? Open<T>(*windows) : engine::Promise<void>::Resolved();
    }
    template <class T>
    static engine::Promise<void> Open(WindowsController& windows)
    {
        T* frame = windows.ScreenChange<T>(false, [](T& made) { made.Init(); }, false);
        return frame != nullptr ? frame->ClosePromise() : engine::Promise<void>::Resolved();
    }
};
