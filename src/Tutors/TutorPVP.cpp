/*
 * Drives the PvP airship tutorial through the shared Step number. Check opens the first page over
 * the rating window at step 1; when that is done, step 2 goes over the airship window, at once if
 * it is already open or else on the next Check. When those pages are done, step 5 returns to the
 * rating window, and finishing it saves the flag that keeps CanRun false from then on.
 */
#include "Tutors/TutorPVP.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "UI/Screens/Pvp2/PVPAirshipWindowTutor.h"
#include "UI/Screens/Pvp2/PvpAirshipWindow.h"
#include "UI/Screens/Pvp2/PvpRatingWindow.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPPlayer.h"
#include "User/PvP/UserPVPTime.h"
#include "User/UserData.h"

#include <charconv>
#include <string>

namespace {

// The setting's value read as an integer: a number, or digits in a text.
bool PvpFlagOf(const engine::json::Value& value)
{
    if (value.is_number()) {
        return value.get<double>() >= 1.0;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        long long whole = 0;
        // Leading digits are enough: "12ab" reads as 12 and gives true, while "0", "-1", an empty
        // text or a number too large for the type gives false.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        return error == std::errc() && whole > 0;
    }
    return value.is_boolean() && value.get<bool>();
}

} // namespace

void TutorPVP::Update(const UserSettings::Data& data)
{
    const std::pair<const char*, bool*> flags[] = {{PVP_TUTOR, &pvpTutor}, {PVP_TUTOR_2, &pvpTutor2}, {PVP2_TUTOR, &pvp2Tutor}};
    for (const auto& [key, flag] : flags) {
        if (const auto found = data.find(key); found != data.end()) {
            *flag = PvpFlagOf(found->second);
        }
    }
}

void TutorPVP::SavePVP2Tutor()
{
    // Set before the user is checked, so the tutorial stays off in this object even when nothing
    // can be saved.
    pvp2Tutor = true;
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->Save(PVP2_TUTOR, 1);
    }
}

bool TutorPVP::CanRun() const
{
    const UserPVP* contest = MapObjectFeatures::Instance().PVP();
    if (pvp2Tutor || contest == nullptr) {
        return false;
    }
    const std::shared_ptr<UserPVPTime> slot = contest->NextTime();
    const std::shared_ptr<UserPVPPlayer> player = contest->Offer != nullptr ? contest->Offer->CurrentPlayer() : nullptr;
    return slot != nullptr && slot->TimeLeftToStart() == 0 && player != nullptr && player->isAirshipWait();
}

void TutorPVP::Check(PvpRatingWindow* ratingWindow, PvpAirshipWindow* airWindow)
{
    // While the tutorial cannot run, the windows passed in are not remembered either.
    if (!CanRun()) {
        return;
    }
    if (ratingWindow != nullptr) {
        _ratingWindow = engine::Handle<PvpRatingWindow>(ratingWindow);
    }
    if (airWindow != nullptr) {
        _airWindow = engine::Handle<PvpAirshipWindow>(airWindow);
    }
    // At any step other than 0 and 2 a call just updates the kept windows, so a second first page
    // is not opened during step 1.
    if (Step == 0) {
        Step = 1;
        PVPAirshipWindowTutor::Of(_ratingWindow.Get()).Done(_alive.Wrap([this] {
            Step = 2;
            // The load button opens the airship window before its own click closes the page.
            const PvpAirshipWindow* airship = _airWindow.Get();
            if (airship != nullptr && !airship->IsClosing()) {
                ShowOverAirship();
            }
        }));
    } else if (Step == 2) {
        ShowOverAirship();
    }
}

void TutorPVP::ShowOverAirship()
{
    PVPAirshipWindowTutor::Of(_airWindow.Get()).Done(_alive.Wrap([this] {
        PvpRatingWindow* rating = _ratingWindow.Get();
        if (rating != nullptr) {
            rating->Maximize();
        }
        // Set before the page is requested, because the tutorial window reads Step to know which
        // page to show.
        Step = 5;
        PVPAirshipWindowTutor::Of(rating).Done(_alive.Wrap([this] { SavePVP2Tutor(); }));
    }));
}
