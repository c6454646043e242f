#pragma once
// Step 11 when the diamond speed-up is shown: the running slot's own
// speed-up stays locked with the boost.

#include "Tutors/TutorBegin/TutorScene11.h"

class TutorScene11Diamond : public TutorScene11 {
public:
    explicit TutorScene11Diamond(TutorBegin& tutorBegin) : TutorScene11(tutorBegin, true) {}
};
