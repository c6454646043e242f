#pragma once
// The submarine event's first run: the start button on the lobby, the animated
// tutorial and the battery counter half-way up the launch, then the score on
// the end-of-run window, after which the key is stored.

#include "Tutors/Events/SubmarineEventTutor.h"
#include "Tutors/Events/SubmarineTutorLift.h"

#include "engine/scene/Handle.h"

#include <string>

class SubmarineEndGameWindow;
class SubmarineMainWindow;

class Submarine1Tutor : public SubmarineEventTutor {
public:
    static constexpr const char* KEY = "sub_1_tut";

    Submarine1Tutor();
    std::string ToString() const override { return "Submarine1Tutor"; }

    static bool NeedTutor() { return SubmarineEventTutor::NeedTutor(KEY, {}); }

protected:
    void OnWindowOpen(AbstractWindow* win) override;

private:
    void OnSubmarineMainWindowShow(SubmarineMainWindow& win);
    void OnSubmarineGameWindowShow(SubmarineGameWindow& win);
    void OnSubmarineGameEndWindowShow(SubmarineEndGameWindow& win);
    void ShowBatteryCount(SubmarineGameWindow& win);
    void ShowScore(SubmarineEndGameWindow& win);

    engine::Handle<SubmarineMainWindow> _mainWindow;
    SubmarineTutorLift _lift;
};
