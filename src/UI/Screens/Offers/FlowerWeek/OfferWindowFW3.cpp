/*
 * Fills the hooks of the base flower-week window with the third event's offer, help frame,
 * tutorial keys and chapter dialogues.
 */
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW3.h"

#include "Core/Locker.h"
#include "Tutors/Events/FW3Tutor.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/FlowerWeek/FW3FrameTutor.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"

// The pointer is borrowed and does not extend the offer's life; it is null when the controller has
// no offer to give.
UserOfferFlowers* OfferWindowFW3::OfferFW() const { return OffersController::GetOfferFlowers3().get(); }

engine::Promise<void> OfferWindowFW3::WindowTutor(std::function<void()> onStart)
{
    // Runs the caller's start action, if there is one, before the input lock is released. The lock
    // is released without an action too, so input does not stay blocked.
    const auto startAndRelease = [onStart = std::move(onStart)] {
        if (onStart) {
            onStart();
        }
        if (Game::Locker != nullptr) {
            Game::Locker->Unlock(TUTOR_LOCK_KEY);
        }
    };
    return RunWindowTutor(startAndRelease,
        {{"fw3_tutor_window_1", 0}, {"fw2_tutor_window_2", 1}, {"fw2_tutor_window_3", 2}, {"fw2_tutor_window_4", 3},
            {"fw2_tutor_window_5", -1}, {"fw3_tutor_window_6", 4}, {"offer_fw_tut_13", -1}},
        [](const std::string& key) { return FW3Tutor::ShowDialogue(key, true, std::nullopt, true, true); });
}

void OfferWindowFW3::SetupTutorButton()
{
    OfferWindowFW2::SetupTutorButton([] { return FW3FrameTutor::Of(); });
}

engine::Promise<void> OfferWindowFW3::ShowTutorDialogues(int chapter) { return FW3Tutor::TutorWindowByTask(chapter); }
