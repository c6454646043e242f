#pragma once
// The party guests' paged help; its pages are its template's.

#include "UI/Screens/Offers/Meta2/Meta2FrameTutor.h"

#include <string>

class PartyGuestHelpWindow : public Meta2FrameTutor {
public:
    // Resolved when the window closes; at once when none opens.
    static engine::Promise<void> Of();

    std::string ClassName() const override { return "PartyGuestHelpWindow"; }
};
