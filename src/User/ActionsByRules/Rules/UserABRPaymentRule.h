#pragma once
// Half a second after it starts, passes when whether the player has bought
// anything (since the rule was built) matches "payment". The purchase flag is
// never cleared, so later runs of the set still see it.

#include "User/ActionsByRules/UserABRRuleAbstract.h"

#include "engine/core/Disposable.h"

#include <memory>

class UserABRPaymentRule : public UserABRRuleAbstract {
public:
    static constexpr std::string_view TYPE = "payment";
    static constexpr float CHECK_DELAY = 0.5f;

    explicit UserABRPaymentRule(UserActionByRules& parent);
    ~UserABRPaymentRule() override { _buyListener.Dispose(); }

    std::optional<std::string_view> Type() const override { return TYPE; }
    bool NeedResolve() const { return *_wasPayment == _resolveOnPayment; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule& data) override;
    void End() override;

private:
    void SubscribePurchases();

    bool _resolveOnPayment = false;
    // Shared with the purchase listener, which needs nothing else of the rule.
    std::shared_ptr<bool> _wasPayment = std::make_shared<bool>(false);
    engine::Disposable _buyListener;
};
