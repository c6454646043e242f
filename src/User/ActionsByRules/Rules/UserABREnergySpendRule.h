#pragma once
// Passes once the player spends story energy. Without the player's story energy
// it fails after a wait and the set retries.

#include "User/ActionsByRules/UserABRRuleAbstract.h"

#include "engine/core/Disposable.h"

#include <optional>

class UserABREnergySpendRule : public UserABRRuleAbstract {
public:
    static constexpr std::string_view TYPE = "energySpend";
    static constexpr float WAIT_TIME = 5.0f;

    using UserABRRuleAbstract::UserABRRuleAbstract;
    ~UserABREnergySpendRule() override { _spendListener.Dispose(); }

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;
    void UpdateCurrent(const ServerABRRule&) override {}
    void End() override;

private:
    engine::Disposable _spendListener;
    std::optional<engine::Promise<void>> _waitSpendEnergyPromise;
};
