/*
 * Adds a key, a due test and a window handler to the shared submarine tutorial, and becomes due
 * only after sub_1_tut is set.
 */
#pragma once
// The first battery item met in a submarine run.

#include "Tutors/Events/SubmarineEventTutor.h"

#include <string>

class SubmarineBatteryTutor : public SubmarineEventTutor {
public:
    static constexpr const char* KEY = "sub_bat_tut";

    SubmarineBatteryTutor();
    std::string ToString() const override { return "SubmarineBatteryTutor"; }

    static bool NeedTutor() { return SubmarineEventTutor::NeedTutor(KEY, {"sub_1_tut"}); }

protected:
    void OnWindowOpen(AbstractWindow* win) override;
};
