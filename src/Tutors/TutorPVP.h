#pragma once
// The PvP airship tutorial. Least form: the step counter its tutorial window
// reads and advances in place (1 to 5); the tutorial that sets it between the
// windows comes with its issue.

class TutorPVP {
public:
    TutorPVP() = delete;

    static inline int Step = 1;
};
