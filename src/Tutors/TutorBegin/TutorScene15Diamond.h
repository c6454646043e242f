#pragma once
// Step 15 when the diamond speed-up is shown: the boost disabled and greyed,
// the hand on the running production's speed-up, hooked once the hand is made.

#include "Tutors/TutorBegin/TutorScene15.h"

class TutorScene15Diamond : public TutorScene15 {
public:
    explicit TutorScene15Diamond(TutorBegin& tutorBegin) : TutorScene15(tutorBegin, true) {}
};
