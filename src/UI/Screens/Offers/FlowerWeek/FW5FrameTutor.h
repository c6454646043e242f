#pragma once
// The fifth flower event's help frame: the paged tutorial of its template.

#include "UI/Screens/Offers/Meta2/Meta2FrameTutor.h"

class FW5FrameTutor : public Meta2FrameTutor {
public:
    // Opens over the other windows; resolved when it closes, at once when none opens.
    static engine::Promise<void> Of();
};
