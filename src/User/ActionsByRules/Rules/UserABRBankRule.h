#pragma once
// Waits until the bank window of the rule's kind closes, then passes when
// whether the player has bought anything matches "payment". Other windows are
// ignored; the purchase flag is never cleared.

#include "UI/Screens/BankScreen.h"
#include "User/ActionsByRules/Rules/UserABRWindowRule.h"

#include "engine/core/Disposable.h"

#include <memory>

class UserABRBankRule : public UserABRWindowRule {
public:
    static constexpr std::string_view TYPE = "bank";
    // The "bank_type" of the premium-currency bank; any other is the coins bank.
    static constexpr int CRYSTAL_BANK_TYPE = 2;

    using UserABRWindowRule::UserABRWindowRule;
    ~UserABRBankRule() override { _buyListener.Dispose(); }

    std::optional<std::string_view> Type() const override { return TYPE; }
    BankScreen::BankType BankType() const
    {
        return _isCrystal ? BankScreen::BankType::Crystal : BankScreen::BankType::Money;
    }
    bool NeedResolve() const { return *_wasPayment == _resolveOnPayment; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;
    void End() override;

private:
    bool _isCrystal = false;
    bool _resolveOnPayment = false;
    std::shared_ptr<bool> _wasPayment = std::make_shared<bool>(false);
    engine::Disposable _buyListener;
};
