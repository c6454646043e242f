#pragma once
// The zoo tutorial's hooks that the farmer pass's prizes call. The tutorial is
// not built yet: its decoration bubble counts as shown and no collection
// bubble is due.

#include "engine/core/Promise.h"

class Collection;

class TutorZoo {
public:
    static bool zooDecorTutor() { return true; }
    static engine::Promise<void> OnFPDecorObtain();
    static bool OnFPCollectionObtainCheck(const Collection& /*collection*/) { return false; }
    static engine::Promise<void> OnFPCollectionObtain(const Collection& collection);
};
