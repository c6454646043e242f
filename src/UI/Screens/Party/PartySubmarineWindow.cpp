#include "UI/Screens/Party/PartySubmarineWindow.h"

#include "Game.h"
#include "Tutors/TutorController.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PartySubmarineWindow* PartySubmarineWindow::Of()
{
    WindowsController* windows = Game::Windows();
    PartySubmarineWindow* window = windows == nullptr ? nullptr : windows->ScreenChange<PartySubmarineWindow>();
    if (TutorController* tutor = window != nullptr ? Game::Tutor() : nullptr) {
        tutor->CheckPartySubmarineTutor();
    }
    return window;
}
