#pragma once
// The question whether to leave a run, as the run reaches it. Until the window
// itself is built this least form keeps the open question, so that a test host
// can answer it with exit or cancel.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameResult.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>

class SubmarineExitGameWindow {
public:
    // Resolves when the window closes.
    static engine::Promise<void> Of(const SubmarineGameResult::Counts& collected, int distance, std::function<void()> onExit,
        std::function<void()> onCancel);
    // The window open now, or none.
    static std::shared_ptr<SubmarineExitGameWindow> Current() { return _current; }

    // The player's answers; each closes the window.
    void Exit();
    void Cancel();

    SubmarineGameResult::Counts Collected;
    int Distance = 0;

private:
    void CloseWith(const std::function<void()>& action);

    static inline std::shared_ptr<SubmarineExitGameWindow> _current;
    std::function<void()> _onExit;
    std::function<void()> _onCancel;
    engine::Promise<void> _closed;
};
