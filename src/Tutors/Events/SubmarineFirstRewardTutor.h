#pragma once
// The submarine lobby's first-reward tutorial. Least form: it never runs, so
// its instance stays empty and the rewards track is never limited by it.

class SubmarineFirstRewardTutor {
public:
    // The running tutorial; none while it does not run.
    static inline SubmarineFirstRewardTutor* Instance = nullptr;

    static bool NeedTutor() { return false; }
};
