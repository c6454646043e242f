#pragma once
// Step 12 when the diamond speed-up is shown: the hand on the running slot,
// whose speed-up click completes the scene; the boost stays locked.

#include "Tutors/TutorBegin/TutorScene12.h"

class TutorScene12Diamond : public TutorScene12 {
public:
    explicit TutorScene12Diamond(TutorBegin& tutorBegin) : TutorScene12(tutorBegin, true) {}
};
