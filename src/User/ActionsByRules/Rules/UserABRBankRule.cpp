/*
 * Joins two signals: a purchase listener raises a shared flag, and the base's window wait tells
 * when the matching bank screen has closed. The continuation then drops the listener and compares
 * the flag with the setting from the record. The flag outlasts a run, so a purchase seen in an
 * earlier run still counts.
 */
#include "User/ActionsByRules/Rules/UserABRBankRule.h"

#include "Game.h"
#include "Network/Logs/IServerLogsClip.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "Static/Bank/UserBank.h"
#include "User/UserData.h"

void UserABRBankRule::UpdateCurrent(const ServerABRRule& data)
{
    _isCrystal = data.BankType == CRYSTAL_BANK_TYPE;
    _resolveOnPayment = data.ResolveOnPayment;
}

engine::Promise<void> UserABRBankRule::Execute()
{
    if (Game::User != nullptr && Game::User->Bank != nullptr) {
        // The listener captures the shared flag and not the rule, so a late purchase event cannot
        // reach a destroyed rule.
        _buyListener = Game::User->Bank->OnBuySuccess.Subscribe([flag = _wasPayment](const UserBankItem&) { *flag = true; });
    }
    const BankScreen::BankType kind = BankType();
    std::weak_ptr<UserABRRuleAbstract> self = weak_from_this();
    return WaitForWindow(false,
        [kind](const IServerLogsClip& window) {
            const auto* bank = dynamic_cast<const BankScreen*>(&window);
            return bank != nullptr && bank->WindowBankType == kind;
        })
        .Then([self] {
            // The rule may be gone when the window closes; the lock then gives null and the result
            // is a failure.
            auto rule = std::static_pointer_cast<UserABRBankRule>(self.lock());
            if (rule != nullptr) {
                rule->_buyListener.Dispose();
            }
            return PassedWhen(rule != nullptr && rule->NeedResolve(), "Payment does not match");
        });
}

void UserABRBankRule::End()
{
    _buyListener.Dispose();
    UserABRWindowRule::End();
}
