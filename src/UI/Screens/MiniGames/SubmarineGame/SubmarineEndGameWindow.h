#pragma once
// The result of a run, as the run reaches it. Until the window itself is built
// this least form keeps what it was shown, so that a test host can confirm it.

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameResult.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>

class SubmarineEndGameWindow {
public:
    static std::shared_ptr<SubmarineEndGameWindow> Of(
        const SubmarineGameResult::Counts& collected, int distance, bool isNewRecord, std::function<void()> onOk);
    // The window open now, or none.
    static std::shared_ptr<SubmarineEndGameWindow> Current() { return _current; }

    // The player confirms.
    void Ok();
    // Flies the rewards to the lobby and closes.
    engine::Promise<void> DropAndHide();

    SubmarineGameResult::Counts Collected;
    int Distance = 0;
    bool IsNewRecord = false;

private:
    static inline std::shared_ptr<SubmarineEndGameWindow> _current;
    std::function<void()> _onOk;
};
