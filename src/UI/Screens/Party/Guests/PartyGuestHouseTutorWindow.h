#pragma once
// The party guest house's paged tutorial; its pages are its template's.

#include "UI/Screens/Offers/Meta2/Meta2FrameTutor.h"

#include <string>

class PartyGuestHouseTutorWindow : public Meta2FrameTutor {
public:
    // Resolved when the window closes; at once when none opens.
    static engine::Promise<void> Of();

    std::string ClassName() const override { return "PartyGuestHouseTutorWindow"; }
};
