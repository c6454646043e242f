/*
 * Opens a window with one message, fills in its text and the host's picture, and hands the caller
 * a promise of its closing. Only the ok button runs the confirm action; the close button from
 * PartyWindow just closes, so the promise alone does not tell which was pressed.
 */
#include "UI/Screens/Party/Pass/PartyConfirmWindow.h"

#include "Tutors/Party/PartyTutor.h"
#include "UI/OffersController.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserStoryOfferParty.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <utility>

engine::Promise<void> PartyConfirmWindow::Of(
    const std::string& text, std::function<void()> confirmAction, std::optional<std::string> emotion)
{
    WindowsController* windows = Game::Windows();
    auto* window = windows == nullptr ? nullptr
                                      : windows->ScreenChange<PartyConfirmWindow>(false,
                                          [text, confirmAction, emotion](PartyConfirmWindow& opened) {
                                              opened.Init(text, confirmAction, emotion);
                                          },
                                          false);
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void PartyConfirmWindow::OnAwake()
{
    PartyWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    pers = TrainLayout::Image(root, "pers");
    message = TrainLayout::Text(root, "message");
    okButton = TrainLayout::PlainButton(root, "okButton");
}

void PartyConfirmWindow::Init(
    const std::string& text, std::function<void()> confirmAction, const std::optional<std::string>& emotion)
{
    Party = OffersController::GetStoryOfferParty();
    const PartyTutor* tutor = Party != nullptr ? Party->Tutor.get() : nullptr;
    if (tutor != nullptr && pers) {
        // A failed picture load is swallowed, so the text and the button still work without it.
        tutor->LoadTutorPers(*pers, emotion ? *emotion : tutor->EMO_SURPRISED())
            .Catch([](const std::exception_ptr&) {});
    }
    if (message) {
        message->SetText(text);
    }
    // The action runs while the window is still open. Init should run once per window: a second
    // call would add a second click handler beside the first.
    OnClick("okButton", [this, confirmAction = std::move(confirmAction)] {
        if (confirmAction) {
            confirmAction();
        }
        Close();
    });
}
