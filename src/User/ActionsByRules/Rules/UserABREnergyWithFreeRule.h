#pragma once
// As the energy rule, counting also the energy the player can take for free
// (offers, finished energy contracts, pets); it needs the same missing models.

#include "User/ActionsByRules/Rules/UserABREnergyRule.h"

class UserABREnergyWithFreeRule : public UserABREnergyRule {
public:
    static constexpr std::string_view TYPE = "energyWithFree";

    using UserABREnergyRule::UserABREnergyRule;

    std::optional<std::string_view> Type() const override { return TYPE; }
};
