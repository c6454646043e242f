#pragma once
// The party forest's start tutorial, eight steps saved as a number. Least
// form: the saved-step tests, and a tutorial that ends at once and is never
// due; its steps come with the party.

#include "Tutors/Events/EventTutor.h"

#include <string>
#include <string_view>

class PartyForestStartTutor : public EventTutor {
public:
    static constexpr std::string_view KEY = "party_forest_tut";
    static constexpr int LAST_STEP = 7;

    PartyForestStartTutor() : EventTutor(std::string(KEY)) {}
    std::string ToString() const override { return "PartyForestStartTutor"; }

    static int SavedStep();
    static bool WasStarted() { return SavedStep() > 0; }
    // All eight steps are done.
    static bool WasTutor() { return SavedStep() > LAST_STEP; }
};
