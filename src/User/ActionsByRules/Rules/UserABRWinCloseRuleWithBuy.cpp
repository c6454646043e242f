/*
 * Narrows the close rule through Counts, which the base asks only after the class name has
 * matched.
 */
#include "User/ActionsByRules/Rules/UserABRWinCloseRuleWithBuy.h"

#include "Network/Logs/IServerLogsClip.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "User/ActionsByRules/IWasBuyWindow.h"

void UserABRWinCloseRuleWithBuy::UpdateCurrent(const ServerABRRule& data)
{
    UserABRWinCloseRule::UpdateCurrent(data);
    _resolveOnlyOnBuy = data.ResolveOnPayment;
}

bool UserABRWinCloseRuleWithBuy::Counts(const IServerLogsClip& window) const
{
    const auto* buyWindow = dynamic_cast<const IWasBuyWindow*>(&window);
    // Windows without the buy interface count regardless of the flag; with the flag false, a buy
    // window closed after a buy click is ignored.
    return buyWindow == nullptr || buyWindow->WasBuyClick() == _resolveOnlyOnBuy;
}
