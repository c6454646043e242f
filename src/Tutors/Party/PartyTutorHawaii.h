#pragma once
// The Hawaii party's tutorial steps, saved as bits of one setting. Least form:
// only the saved-step test; the tutorial itself comes with the party.

#include <string_view>

class PartyTutorHawaii {
public:
    static constexpr std::string_view KEY = "party1_tutor";

    // Every bit of the step flag is saved.
    static bool WasTutorStatic(int step);
};
