#pragma once
// The zoo tutorial's hooks that the farmer pass's prizes call. The tutorial is
// not built yet: its decoration bubble counts as shown.

#include "engine/core/Promise.h"

class TutorZoo {
public:
    static bool zooDecorTutor() { return true; }
    static engine::Promise<void> OnFPDecorObtain();
};
