#pragma once
// The academy tutorial. Least form: the step counter its tutorial window reads
// (0 to 5); the tutorial's own run, which advances it, comes with its issue.

class TutorAcademy {
public:
    TutorAcademy() = delete;

    static inline int Step = 0;
};
