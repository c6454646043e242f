#pragma once
// The party's premium pass. Least form: the party subsystem sets whether a
// reward waits; the rewards themselves come with it.

class BattlePass {
public:
    // A free reward, or a premium one of a bought pass, can be taken.
    bool HasReward = false;
};
