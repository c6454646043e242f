#include "Tutors/TutorZoo.h"

engine::Promise<void> TutorZoo::OnFPDecorObtain() { return engine::Promise<void>::Resolved(); }
