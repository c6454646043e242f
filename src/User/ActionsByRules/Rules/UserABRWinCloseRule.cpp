/*
 * Waits for a window of one class to close or, when no name is set, for the list of open windows
 * to become empty.
 */
#include "User/ActionsByRules/Rules/UserABRWinCloseRule.h"

#include "Network/Logs/IServerLogsClip.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

void UserABRWinCloseRule::UpdateCurrent(const ServerABRRule& data) { _windowName = data.WindowName; }

engine::Promise<void> UserABRWinCloseRule::Execute()
{
    if (_windowName.empty()) {
        return WhenAllClosed();
    }
    // The bare this is enough here: WaitForWindow's handler locks the rule before it calls the
    // test.
    return WaitForWindow(false, [this](const IServerLogsClip& window) {
        return window.ClassName() == _windowName && Counts(window);
    });
}

// The server's window queue shows nothing yet, so only the open windows count.
engine::Promise<void> UserABRWinCloseRule::WhenAllClosed()
{
    WindowsController* windows = Windows();
    if (windows == nullptr || windows->OpenWindows().empty()) {
        return Passed();
    }
    // With two windows open, a close that leaves one listed is not accepted and the wait goes on.
    return WaitForWindow(false, [windows](const IServerLogsClip&) { return windows->OpenWindows().empty(); });
}
