#include "UI/Screens/Pvp2/PvpRatingWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorPVP.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Pvp2/PvpAirshipWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"

PvpRatingWindow* PvpRatingWindow::Of()
{
    WindowsController* windows = Game::Windows();
    PvpRatingWindow* window = windows != nullptr ? windows->ScreenChange<PvpRatingWindow>() : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[PvpRatingWindow] The window did not open");
        return nullptr;
    }
    // Set up and on the stack: the tutorial's page goes over it.
    const UserPVP* contest = MapObjectFeatures::Instance().PVP();
    TutorController* tutor = Game::Tutor();
    if (contest != nullptr && contest->Offer != nullptr && tutor != nullptr) {
        tutor->PvP().Check(window, nullptr);
    }
    return window;
}

void PvpRatingWindow::OnAwake()
{
    btnLoad = WindowLayout::ButtonAt(GetGameObject(), "btnLoad");
    if (ButtonText* load = btnLoad.Get()) {
        _clicks.Add(load->onClick().Subscribe([](engine::Unit) { PvpAirshipWindow::Of(); }));
    }
    WindowLayout::AddCloser(*this);
}
