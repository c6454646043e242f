#pragma once
// The party forest's start tutorial, eight steps saved as a number. Least
// form: only the saved-step tests; the tutorial itself comes with the party.

#include <string_view>

class PartyForestStartTutor {
public:
    static constexpr std::string_view KEY = "party_forest_tut";
    static constexpr int LAST_STEP = 7;

    static int SavedStep();
    static bool WasStarted() { return SavedStep() > 0; }
    // All eight steps are done.
    static bool WasTutor() { return SavedStep() > LAST_STEP; }
};
