/*
 * Fills the base window's hooks for the fifth event; the chapter dialogues go straight to its
 * tutor, without this class closing the window first.
 */
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW5.h"

#include "Tutors/Events/FW5Tutor.h"
#include "UI/Screens/Offers/FlowerWeek/FW5FrameTutor.h"
#include "User/Offers/Flowers/UserOfferFlowers5.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

// Null while there is no user or no offers object, and otherwise borrowed from the shared offer,
// so callers check it and do not delete it.
UserOfferFlowers* OfferWindowFW5::OfferFW() const
{
    return Game::User != nullptr && Game::User->Offers != nullptr ? Game::User->Offers->GetByType<UserOfferFlowers5>().get()
                                                                   : nullptr;
}

engine::Promise<void> OfferWindowFW5::WindowTutor(std::function<void()> onStart)
{
    // Several keys carry the prefixes of other events, yet each is shown through FW5Tutor.
    return RunWindowTutor(std::move(onStart),
        {{"fw5_tutor_window_1", 0}, {"fw2_tutor_window_2", 1}, {"fw2_tutor_window_3", 2}, {"fw2_tutor_window_4", 3},
            {"fw2_tutor_window_5", -1}, {"fw3_tutor_window_6", 4}, {"offer_fw_tut_13", -1}},
        [](const std::string& key) { return FW5Tutor::ShowDialogue(key, true, std::nullopt, true, true); });
}

void OfferWindowFW5::SetupTutorButton()
{
    OfferWindowFW2::SetupTutorButton([] { return FW5FrameTutor::Of(); });
}

engine::Promise<void> OfferWindowFW5::ShowTutorDialogues(int chapter) { return FW5Tutor::TutorWindowByTask(chapter); }
