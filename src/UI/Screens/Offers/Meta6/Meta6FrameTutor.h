#pragma once
// The sixth meta event's paged help, from a template of its own.

#include "UI/Screens/Offers/Meta2/Meta2FrameTutor.h"

class Meta6FrameTutor : public Meta2FrameTutor {
public:
    // Resolved when the window closes; at once when no window opens.
    static engine::Promise<void> Of();
};
