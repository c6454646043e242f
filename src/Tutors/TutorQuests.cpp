/*
 * Points a hand at the HUD's quests icon while the player's character thinks aloud, until the
 * quest screen opens. Start freezes the character, requests the hand and listens to two events:
 * windows opening, which can finish the tutorial, and offers being added, which bring the icon if
 * it was missing at the start. OnWindowOpen saves the tutorial as seen before ending it, while
 * Dispose clears up without saving. _hand and _handLoading together keep an added offer from
 * making a second hand.
 */
#include "Tutors/TutorQuests.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Tutors/TutorController.h"
#include "Tutors/TutorHand.h"
#include "UI/HUD/Offers/QuestsIcon.h"
#include "UI/OffersController.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/Transform.h"

#include <exception>

namespace {

using QuestsTutorOfferAdded = EventController::EventDelegate<GameEvents::SomeOfferAddedEvent>;

} // namespace

void TutorQuests::Start()
{
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // Tested before anything is frozen or subscribed, so this early end has nothing to undo.
    if (settings == nullptr || settings->WasQuestTutor() || TutorPersHold::OwnHomeMap() == nullptr) {
        if (TutorController* tutor = Game::Tutor()) {
            tutor->EndTutor(*this);
        }
        return;
    }
    TutorPersHold::Freeze(TutorPersHold::GREETING);
    TutorPersHold::CameraToPers(LOOK_OFFSET);
    CloseHand();
    // The icon may not exist yet; PointAt then does nothing and OnOfferAdded tries again later.
    PointAt(OffersController::GetQuestsIcon());
    _thoughts.Think(BUBBLE_KEY, _alive.Wrap([this] { _thoughts.Release(); }));
    if (WindowsController* windows = Game::Windows()) {
        _onOpenWindow = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow*) { OnWindowOpen(); }));
    }
    if (EventController::Instance() != nullptr) {
        _listensToOffers = true;
        EventController::AddListener(QuestsTutorOfferAdded(this, _alive.Wrap([this](const GameEvents::SomeOfferAddedEvent& added) {
            OnOfferAdded(added);
        })));
    }
}

void TutorQuests::Dispose(bool /*needSave*/)
{
    // The release belongs to the home map. On another map it is skipped, while the listeners and
    // the hand are cleared in any case.
    if (TutorPersHold::OwnHomeMap() != nullptr) {
        _thoughts.Release();
    }
    StopListening();
    CloseHand();
}

void TutorQuests::PointAt(OfferIcon* icon)
{
    if (icon == nullptr) {
        return;
    }
    // Set before the request, so that an offer added during the load does not ask for another
    // hand.
    _handLoading = true;
    TutorHand::CreateHandUI(&icon->GetTransform(), 0)
        .Done(
            [this, alive = _alive.Token()](const engine::Handle<TutorHand>& made) {
                TutorHand* hand = made.Get();
                if (alive.expired()) {
                    if (hand != nullptr) {
                        hand->Close();
                    }
                    return;
                }
                _handLoading = false;
                _hand = made;
                // A null hand leaves _hand empty, so a later quests offer can try again, as it can
                // after a failed load.
                if (hand != nullptr) {
                    hand->GetTransform().SetLocalRotation(HAND_TURN);
                }
            },
            [this, alive = _alive.Token()](const std::exception_ptr&) {
                if (!alive.expired()) {
                    _handLoading = false;
                }
            });
}

void TutorQuests::OnOfferAdded(const GameEvents::SomeOfferAddedEvent& added)
{
    // Offers of other kinds raise this event too; the cast picks out the quests icon.
    if (dynamic_cast<QuestsIcon*>(added.OfferIcon) != nullptr && !_hand && !_handLoading) {
        PointAt(added.OfferIcon);
    }
}

void TutorQuests::OnWindowOpen()
{
    const WindowsController* windows = Game::Windows();
    // The event's own window is not looked at: what counts is whether the quest screen is now the
    // current one.
    const AbstractWindow* screen = windows != nullptr ? windows->CurrentScreen.Value().Get() : nullptr;
    if (TutorPersHold::OwnHomeMap() == nullptr || screen == nullptr || screen->ClassName() != "QuestsScreen") {
        return;
    }
    _thoughts.Release();
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->SetWasQuestTutor(true);
    }
    // Done before EndTutor, after which this object may no longer exist.
    StopListening();
    if (TutorController* tutor = Game::Tutor()) {
        tutor->EndTutor(*this);
    }
}

void TutorQuests::StopListening()
{
    _onOpenWindow.Dispose();
    if (_listensToOffers && EventController::Instance() != nullptr) {
        // Built with the same owner and no callback, merely to name the listener to remove.
        EventController::RemoveListener(QuestsTutorOfferAdded(this, nullptr));
    }
    // Makes a second call, such as from Dispose after OnWindowOpen, leave the event controller
    // alone.
    _listensToOffers = false;
}

void TutorQuests::CloseHand()
{
    if (TutorHand* hand = _hand.Get()) {
        hand->Close();
    }
    _hand = {};
}
