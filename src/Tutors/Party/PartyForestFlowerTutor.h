#pragma once
// The party forest's flower tutorial. Least form: it ends at once and is never
// due; it comes with the party.

#include "Tutors/Events/EventTutor.h"

#include <string>

class PartyForestFlowerTutor : public EventTutor {
public:
    static constexpr const char* KEY = "party_forest_flower_tut";

    PartyForestFlowerTutor() : EventTutor(KEY) {}
    std::string ToString() const override { return "PartyForestFlowerTutor"; }
};
