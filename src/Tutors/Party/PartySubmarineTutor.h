#pragma once
// The party submarine's tutorials, one bit each in a saved state. Least form:
// only the shown test; the tutorials themselves come with the party.

#include <string_view>

class PartySubmarineTutor {
public:
    static constexpr std::string_view KEY = "party_sub_tut";
    static constexpr int LaunchTutor = 0;

    // The tutorial's bit is set.
    static bool WasTutor(int tutor);
};
