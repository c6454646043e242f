/*
 * Listens for purchases from construction on, so a purchase made before the first run is seen if
 * the bank already existed. End drops the listener and each run subscribes again. The comparison
 * comes after a short delay and uses a flag that lasts across runs.
 */
#include "User/ActionsByRules/Rules/UserABRPaymentRule.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/ActionsByRules/ServerABRRule.h"
#include "Static/Bank/UserBank.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

UserABRPaymentRule::UserABRPaymentRule(UserActionByRules& parent) : UserABRRuleAbstract(parent) { SubscribePurchases(); }

void UserABRPaymentRule::UpdateCurrent(const ServerABRRule& data) { _resolveOnPayment = data.ResolveOnPayment; }

engine::Promise<void> UserABRPaymentRule::Execute()
{
    SubscribePurchases();
    std::weak_ptr<UserABRRuleAbstract> self = weak_from_this();
    return Utils::Wait(CHECK_DELAY).Then([self] {
        // A rule destroyed during the delay gives null here, and the check fails without touching
        // it.
        auto rule = std::static_pointer_cast<UserABRPaymentRule>(self.lock());
        return PassedWhen(rule != nullptr && rule->NeedResolve(), "Payment does not match");
    });
}

void UserABRPaymentRule::End()
{
    _buyListener.Dispose();
    UserABRRuleAbstract::End();
}

void UserABRPaymentRule::SubscribePurchases()
{
    // Disposing first keeps a repeated call from leaving two listeners. Calling this again on each
    // run also picks up a bank that was missing at construction.
    _buyListener.Dispose();
    if (Game::User != nullptr && Game::User->Bank != nullptr) {
        _buyListener = Game::User->Bank->OnBuySuccess.Subscribe([flag = _wasPayment](const UserBankItem&) { *flag = true; });
    }
}
