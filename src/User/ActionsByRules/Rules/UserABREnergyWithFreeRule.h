#pragma once
// As the energy rule, counting also the energy the player can take for free
// now: the free positions of a running super-energy offer, the finished energy
// contracts of the shown map and what the farm's pets can produce.

#include "User/ActionsByRules/Rules/UserABREnergyRule.h"

class UserABREnergyWithFreeRule : public UserABREnergyRule {
public:
    static constexpr std::string_view TYPE = "energyWithFree";

    using UserABREnergyRule::UserABREnergyRule;

    std::optional<std::string_view> Type() const override { return TYPE; }

protected:
    int ExtraEnergy() const override;

private:
    static int FreeOfferEnergy();
    static int DoneContractsEnergy();
    static int PetsEnergy();
};
