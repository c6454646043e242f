#pragma once
// The second flower event's tutorial. Least form: it ends at once and is never due. Its key comes with the event.

#include "Tutors/Events/EventTutor.h"

#include <string>

class FW2Tutor : public EventTutor {
public:
    FW2Tutor() : EventTutor("") {}
    std::string ToString() const override { return "FW2Tutor"; }

    // Least form: the player's character stays where it stands for the event's end.
    static void SetPlayerPosition() {}
    static void ResetPlayer() {}
};
