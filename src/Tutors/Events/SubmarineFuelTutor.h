#pragma once
// The lobby's fuel tab: the first time it shows, its tickets above a half
// backdrop with a line about fuel. It needs no other submarine tutorial.

#include "Tutors/Events/SubmarineEventTutor.h"
#include "Tutors/Events/SubmarineTutorLift.h"

#include "engine/scene/Handle.h"

#include <string>

class SubmarineMainWindow;

class SubmarineFuelTutor : public SubmarineEventTutor {
public:
    static constexpr const char* KEY = "sub_fuel_tut";

    SubmarineFuelTutor();
    std::string ToString() const override { return "SubmarineFuelTutor"; }

    static bool NeedTutor() { return SubmarineEventTutor::NeedTutor(KEY, {}); }

protected:
    void OnWindowOpen(AbstractWindow* win) override;

private:
    void OnSubmarineMainWindowShow(SubmarineMainWindow& win);
    void OnFuelShow(SubmarineMainWindow& win);

    SubmarineTutorLift _lift;
};
