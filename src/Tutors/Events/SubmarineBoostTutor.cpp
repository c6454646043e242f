/*
 * Starts the shared item lesson for boosts at each solo run window, so a run without a boost
 * leaves it waiting for another.
 */
#include "Tutors/Events/SubmarineBoostTutor.h"

#include "Static/MiniGames/SubmarineGameItemType.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

SubmarineBoostTutor::SubmarineBoostTutor() : SubmarineEventTutor(KEY) { Begin(); }

void SubmarineBoostTutor::OnWindowOpen(AbstractWindow* win)
{
    auto* run = dynamic_cast<SubmarineGameWindow*>(win);
    if (run != nullptr && !IsPartyRun(*run)) {
        StartItemTutor(*run, &SubmarineGameItemType::IsBoost, "submarine_tut_boost");
    }
}
