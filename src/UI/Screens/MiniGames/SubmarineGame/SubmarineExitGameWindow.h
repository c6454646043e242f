#pragma once
// The question whether to leave a paused run, showing what would be kept.
// Closing it any other way than by the exit button continues the run.

#include "UI/Screens/MiniGames/SubmarineGame/SubmarineRunResultWindow.h"

#include "engine/core/Promise.h"

#include <functional>

class SubmarineExitGameWindow : public SubmarineRunResultWindow {
public:
    // The open exit window, or none.
    static inline engine::Handle<SubmarineExitGameWindow> Instance;

    // Opens over the run window; resolves when it closes (at once when refused).
    static engine::Promise<void> Of(const SubmarineGameResult::Counts& collected, int distance,
        std::function<void()> onExit, std::function<void()> onCancel);
    static SubmarineExitGameWindow* Current() { return Instance.Get(); }

    std::string ClassName() const override { return "SubmarineExitGameWindow"; }
    void Init(const SubmarineGameResult::Counts& collected, int distance, std::function<void()> onExit,
        std::function<void()> onCancel);
    void Close() override;
    // The two buttons.
    void Exit();
    void Cancel() { Close(); }

    engine::Handle<engine::Text> txtDesc;
    engine::Handle<ButtonText> cancelBtn;
    engine::Handle<ButtonText> exitBtn;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    std::function<void()> _onExit;
    std::function<void()> _onCancel;
    bool _exitClick = false;
    bool _answered = false;
};
