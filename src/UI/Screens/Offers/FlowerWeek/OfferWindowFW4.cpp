/*
 * Fills the base window's hooks for the fourth event, mostly by forwarding to its tutor and help
 * frame classes. The chapter dialogues outlive the window, so their steps capture the chapter
 * number and no window pointer.
 */
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW4.h"

#include "Tutors/Events/FW4Tutor.h"
#include "UI/Screens/Offers/FlowerWeek/FW4FrameTutor.h"
#include "User/Offers/Flowers/UserOfferFlowers4.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

// Gives null until both the user and the user's offers exist, so callers must check the borrowed
// pointer.
UserOfferFlowers* OfferWindowFW4::OfferFW() const
{
    return Game::User != nullptr && Game::User->Offers != nullptr ? Game::User->Offers->GetByType<UserOfferFlowers4>().get()
                                                                   : nullptr;
}

engine::Promise<void> OfferWindowFW4::WindowTutor(std::function<void()> onStart)
{
    return RunWindowTutor(std::move(onStart),
        {{"fw4_tutor_window_1", 0}, {"fw2_tutor_window_2", 1}, {"fw2_tutor_window_3", 2}, {"fw2_tutor_window_4", 3},
            {"fw2_tutor_window_5", -1}, {"fw2_tutor_window_6", 4}, {"offer_fw_tut_13", -1}},
        [](const std::string& key) { return FW4Tutor::ShowDialogue(key, true, std::nullopt, true, true); });
}

void OfferWindowFW4::SetupTutorButton()
{
    OfferWindowFW2::SetupTutorButton([] { return FW4FrameTutor::Of(); });
}

engine::Promise<void> OfferWindowFW4::ShowTutorDialogues(int chapter)
{
    // Taken before Close, so the chain already holds the promise when closing begins.
    const engine::Promise<void> closed = ClosePromise();
    Close();
    // The player is placed once the window has closed and before the dialogue starts. Finally puts
    // the player back even when a step fails.
    return closed.Then([] { FW4Tutor::SetPlayerPosition(); })
        .Then([chapter] { return FW4Tutor::TutorWindowByTask(chapter); })
        .Finally([] { FW4Tutor::ResetPlayer(); });
}
