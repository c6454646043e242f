/*
 * Waits for an opened window whose class name equals the stored one.
 */
#include "User/ActionsByRules/Rules/UserABRWinOpenRule.h"

#include "Network/Logs/IServerLogsClip.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"

void UserABRWinOpenRule::UpdateCurrent(const ServerABRRule& data) { _windowName = data.WindowName; }

engine::Promise<void> UserABRWinOpenRule::Execute()
{
    // The name is copied, so a later UpdateCurrent cannot change a wait under way.
    return WaitForWindow(true, [name = _windowName](const IServerLogsClip& window) { return window.ClassName() == name; });
}
