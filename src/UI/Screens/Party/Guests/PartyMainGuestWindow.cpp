#include "UI/Screens/Party/Guests/PartyMainGuestWindow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/OffersController.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/UserStoryOfferParty.h"

PartyMainGuestWindow* PartyMainGuestWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr
                              : windows->ScreenChange<PartyMainGuestWindow>(
                                  false, [](PartyMainGuestWindow& window) { window.Init(); }, true);
}

void PartyMainGuestWindow::OnAwake()
{
    pers = TrainLayout::Image(GetGameObject(), "pers");
    TrainLayout::WireClose(*this, _clicks);
}

void PartyMainGuestWindow::Init()
{
    const auto party = OffersController::GetStoryOfferParty();
    const auto guest = party != nullptr ? party->MainGuest() : nullptr;
    if (guest != nullptr && pers) {
        IconPlacer::LoadFromAssets(pers.Get(), guest->IconBig(), true);
    }
}
