#pragma once
// The party submarine's tutorials, one bit each in a saved state. Least
// form: the shown test, and a tutorial that ends at once and is never due;
// the tutorials themselves come with the party.

#include "Tutors/Events/EventTutor.h"

#include <string>
#include <string_view>

class PartySubmarineTutor : public EventTutor {
public:
    static constexpr std::string_view KEY = "party_sub_tut";
    static constexpr int LaunchTutor = 0;

    PartySubmarineTutor() : EventTutor(std::string(KEY)) {}
    std::string ToString() const override { return "PartySubmarineTutor"; }

    // The tutorial's bit is set.
    static bool WasTutor(int tutor);
};
