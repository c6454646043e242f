/*
 * Opens the party forest window through the window controller and, when it did open, lets the
 * tutor controller check for the forest tutorial.
 */
#include "UI/Screens/Party/PartyForestWindow.h"

#include "Game.h"
#include "Tutors/TutorController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PartyForestWindow* PartyForestWindow::Of()
{
    WindowsController* windows = Game::Windows();
    PartyForestWindow* window = windows == nullptr ? nullptr : windows->ScreenChange<PartyForestWindow>();
    if (TutorController* tutor = window != nullptr ? Game::Tutor() : nullptr) {
        tutor->CheckPartyForestTutor();
    }
    return window;
}
