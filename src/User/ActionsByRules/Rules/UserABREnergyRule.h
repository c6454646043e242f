#pragma once
// Passes while the player's story energy, energy still flying to its counter
// included, is within the bounds. Without the HUD's drop controller, the
// catalogue's items or the player's story energy it fails after a wait, and the
// set retries.

#include "User/ActionsByRules/Rules/UserABRRangeRule.h"

#include <optional>

class UserABREnergyRule : public UserABRRangeRule {
public:
    static constexpr std::string_view TYPE = "energy";
    static constexpr float WAIT_TIME = 2.0f;

    using UserABRRangeRule::UserABRRangeRule;

    std::optional<std::string_view> Type() const override { return TYPE; }
    engine::Promise<void> Execute() override;

protected:
    // The energy counted besides the held and flying one.
    virtual int ExtraEnergy() const { return 0; }

private:
    // None while a model it needs is missing.
    static std::optional<int> HeldEnergy();
};
