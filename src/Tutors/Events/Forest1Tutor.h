#pragma once
// The forest event's greeting: the first lobby opening shows the event's start
// text over a clear backdrop; once it is read the key is stored and the
// event's animated tutorial opens. It needs no other tutorial and shows even
// while the event cannot be played yet.

#include "Tutors/Events/ForestEventTutor.h"

#include <string>

class Forest1Tutor : public ForestEventTutor {
public:
    static constexpr const char* KEY = "forest_1_tut";

    Forest1Tutor();
    std::string ToString() const override { return "Forest1Tutor"; }

    static bool NeedTutor() { return ForestEventTutor::NeedTutor(KEY); }

protected:
    void OnForestMainWindowOpen(ForestMainWindow& win) override;
};
