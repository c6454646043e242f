#pragma once
// The first story offer's old tutorial. Least form: its construction neither
// starts nor ends it, so the controller lists it; it ends unsaved on the next
// frame, leaving the list as it found it.

#include "Network/Sockets/AliveGuard.h"
#include "Tutors/AbstractTutor.h"

#include <string>

class Meta1Tutor_OBSOLETE : public AbstractTutor {
public:
    static constexpr const char* KEY = "meta1_tutor";

    Meta1Tutor_OBSOLETE();
    std::string ToString() const override { return "Meta1Tutor_OBSOLETE"; }

private:
    AliveGuard _alive;
};
