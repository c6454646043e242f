/*
 * Shows the start text when the lobby opens and hangs the save and the animated tutorial on that
 * text's close promise.
 */
#include "Tutors/Events/Forest1Tutor.h"

#include "Core/Controllers/ForestEventController.h"

Forest1Tutor::Forest1Tutor() : ForestEventTutor(KEY) { Begin(); }

void Forest1Tutor::OnForestMainWindowOpen(ForestMainWindow& /*win*/)
{
    LineTutorWindow* text = ShowText(EventText("_tut_start"), TutorAlign::BottomRight, nullptr, CLEAR_BACK);
    // With no text shown, nothing is disposed or saved.
    if (text == nullptr) {
        return;
    }
    text->ClosePromise().Done(Guard([this] {
        Dispose(true);
        // The tutorial may be gone now.
        ForestEventController::ShowAnimTutor();
    }));
}
