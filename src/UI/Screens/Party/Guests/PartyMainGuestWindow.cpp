/*
 * Shows the main guest of the running party. Of asks the window controller for the window and has
 * Init run on it; OnAwake binds the picture and the closing clicks, and Init loads into that
 * picture, so it needs OnAwake to have run.
 */
#include "UI/Screens/Party/Guests/PartyMainGuestWindow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/OffersController.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/UserStoryOfferParty.h"

#include <string>

namespace {

// The party's own colour, as its items have.
constexpr std::string_view GUEST_KIND = "party";

} // namespace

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
    // The window still opens without a party, a main guest or a picture node; it just loads
    // nothing.
    if (guest != nullptr && pers) {
        LoadPicture(pers.Get(), *guest, guest->IconBig()).Done();
    }
}

engine::Promise<std::optional<engine::Sprite>> PartyMainGuestWindow::LoadPicture(
    engine::Image* image, const PartyGuest& guest, const std::string& path)
{
    const std::string name = Game::Localize(guest.ModelId);
    return IconPlacer::LoadOrStandIn(image, path, IconStandIn::PortraitOf(GUEST_KIND, name, guest.ModelId));
}
