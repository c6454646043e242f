#pragma once
// The fourth flower event's help frame: the paged tutorial of its template.

#include "UI/Screens/Offers/Meta2/Meta2FrameTutor.h"

class FW4FrameTutor : public Meta2FrameTutor {
public:
    // Opens over the other windows; resolved when it closes, at once when none opens.
    static engine::Promise<void> Of();
};
