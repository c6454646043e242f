#pragma once
// The farmer-pass tutorial's hooks that the pass's prizes call. The tutorial
// is not built yet: it counts as played, so its steps never show.

#include "engine/core/Promise.h"

class TutorFarmerPass {
public:
    // A pass token was obtained; `checkOnly` asks without showing a step.
    static void OnFPTokenObtain(bool checkOnly);
    // The double-token step was shown or is no longer due.
    static bool isFpDoubleTokenTutor() { return true; }
    static engine::Promise<void> OnFPDoubleTokenObtain();
    // The museum build step is due.
    static inline bool fpMuseumBuildTutor = false;
    static engine::Promise<void> OnMuseumItemObtain();
    // The map step of the tutorial runs: the order board shows only its
    // tutorial order. Never, until the tutorial is built.
    static inline bool isFPMapTutor = false;
    // The pass token's step of the board tutorial was shown: marked here and
    // sent as "fp_token".
    static inline bool fpTokenTutor = false;
    static void saveFpTokenTutor();
};
