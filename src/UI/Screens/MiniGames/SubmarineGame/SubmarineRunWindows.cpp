// The least forms of the run's exit question and result window.

#include "UI/Screens/MiniGames/SubmarineGame/SubmarineEndGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineExitGameWindow.h"

engine::Promise<void> SubmarineExitGameWindow::Of(const SubmarineGameResult::Counts& collected, int distance,
    std::function<void()> onExit, std::function<void()> onCancel)
{
    // The new window becomes the current one, in place of any earlier one, and its own promise
    // goes back to the caller.
    auto window = std::make_shared<SubmarineExitGameWindow>();
    window->Collected = collected;
    window->Distance = distance;
    window->_onExit = std::move(onExit);
    window->_onCancel = std::move(onCancel);
    _current = window;
    return window->_closed;
}

void SubmarineExitGameWindow::Exit() { CloseWith(_onExit); }

void SubmarineExitGameWindow::Cancel() { CloseWith(_onCancel); }

void SubmarineExitGameWindow::CloseWith(const std::function<void()>& action)
{
    // Once the promise has been resolved, a further answer does nothing.
    if (!_closed.IsPending()) {
        return;
    }
    // Kept alive until the answer has run, though the window is no longer current.
    std::shared_ptr<SubmarineExitGameWindow> self = _current;
    // A newer window made by Of stays current. Clearing before the action also lets the action
    // open another window without losing it here.
    if (_current.get() == this) {
        _current.reset();
    }
    if (action) {
        action();
    }
    // Resolved after the action, so code waiting on the promise finds its effects in place.
    _closed.Resolve();
}

std::shared_ptr<SubmarineEndGameWindow> SubmarineEndGameWindow::Of(
    const SubmarineGameResult::Counts& collected, int distance, bool isNewRecord, std::function<void()> onOk)
{
    auto window = std::make_shared<SubmarineEndGameWindow>();
    window->Collected = collected;
    window->Distance = distance;
    window->IsNewRecord = isNewRecord;
    window->_onOk = std::move(onOk);
    _current = window;
    return window;
}

void SubmarineEndGameWindow::Ok()
{
    // Moved out before the call so that a repeated press finds nothing to run. The reset is
    // explicit because a moved-from std::function may still hold something.
    std::function<void()> onOk = std::move(_onOk);
    _onOk = nullptr;
    if (onOk) {
        onOk();
    }
}

engine::Promise<void> SubmarineEndGameWindow::DropAndHide()
{
    if (_current.get() == this) {
        _current.reset();
    }
    return engine::Promise<void>::Resolved();
}
