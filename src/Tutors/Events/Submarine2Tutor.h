#pragma once
// The submarine event's second run: once the player holds the next run's fuel,
// the start button on the lobby, then the first part item met in the run.

#include "Tutors/Events/SubmarineEventTutor.h"

#include "engine/scene/Handle.h"

#include <string>

class SubmarineMainWindow;

class Submarine2Tutor : public SubmarineEventTutor {
public:
    static constexpr const char* KEY = "sub_2_tut";

    Submarine2Tutor();
    std::string ToString() const override { return "Submarine2Tutor"; }

    static bool NeedTutor() { return SubmarineEventTutor::NeedTutor(KEY, {"sub_1_tut"}); }

protected:
    void OnWindowOpen(AbstractWindow* win) override;

private:
    void OnSubmarineMainWindowShow(SubmarineMainWindow& win);
    void OnSubmarineGameWindowShow(SubmarineGameWindow& win);
    static bool HasFuelForNextRun();

    engine::Handle<SubmarineMainWindow> _mainWindow;
};
