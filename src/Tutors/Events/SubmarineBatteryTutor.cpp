/*
 * Starts the shared item lesson with the battery test whenever a solo run window opens, and
 * ignores party runs and other windows.
 */
#include "Tutors/Events/SubmarineBatteryTutor.h"

#include "Static/MiniGames/SubmarineGameItemType.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

SubmarineBatteryTutor::SubmarineBatteryTutor() : SubmarineEventTutor(KEY) { Begin(); }

void SubmarineBatteryTutor::OnWindowOpen(AbstractWindow* win)
{
    auto* run = dynamic_cast<SubmarineGameWindow*>(win);
    if (run != nullptr && !IsPartyRun(*run)) {
        StartItemTutor(*run, &SubmarineGameItemType::IsBattery, "submarine_tut_battery");
    }
}
