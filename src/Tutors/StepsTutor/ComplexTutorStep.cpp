/*
 * Gives a tutorial step its one-time disposal, letterbox switching, pointing hands and guarded
 * chain links. Hands are created asynchronously, so what is stored per target is the promise of a
 * hand, and removal works through that same promise. Map objects and UI transforms have separate
 * tables that follow the same pattern.
 */
#include "Tutors/StepsTutor/ComplexTutorStep.h"

#include "Map/MapObject.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/TutorHand.h"
#include "UI/Screens/LetterboxScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace {

constexpr float STEP_HAND_OFFSET_Y = 0.5f;

} // namespace

void ComplexTutorStep::DisposeOnce()
{
    if (_disposed) {
        return;
    }
    // Set before the virtual call, so a Dispose that leads back here returns at once.
    _disposed = true;
    Dispose();
}

engine::Promise<void> ComplexTutorStep::StartCutscene() { return LetterboxScreen::TurnOn(nullptr, true); }

engine::Promise<void> ComplexTutorStep::EndCutscene() { return LetterboxScreen::TurnOff(true); }

void ComplexTutorStep::AddTutorHandTo(MapObject* mapObject)
{
    if (mapObject == nullptr) {
        return;
    }
    // Harmless when the target has no hand yet; otherwise the old one is destroyed before its slot
    // is filled again.
    RemoveTutorHandFrom(mapObject);
    AddHand(TutorHand::CreateHand(mapObject), _tutorHands[mapObject]);
}

void ComplexTutorStep::RemoveTutorHandFrom(MapObject* mapObject)
{
    // The pointer serves only as a lookup key and is not dereferenced.
    auto found = _tutorHands.find(mapObject);
    if (found == _tutorHands.end()) {
        return;
    }
    DestroyHand(found->second);
    _tutorHands.erase(found);
}

void ComplexTutorStep::AddTutorHandToUI(engine::Transform* uiTransform)
{
    if (uiTransform == nullptr) {
        return;
    }
    RemoveTutorHandFromUI(uiTransform);
    AddHand(TutorHand::CreateHandUI(uiTransform, 0), _tutorHandsUI[uiTransform]);
}

void ComplexTutorStep::RemoveTutorHandFromUI(engine::Transform* uiTransform)
{
    auto found = _tutorHandsUI.find(uiTransform);
    if (found == _tutorHandsUI.end()) {
        return;
    }
    DestroyHand(found->second);
    _tutorHandsUI.erase(found);
}

void ComplexTutorStep::AddHand(HandPromise created, HandPromise& slot)
{
    // Stored at once, before the hand exists, so a removal requested in the meantime still finds
    // it. The slot is a reference into a std::map, whose elements stay put when others are added.
    slot = created;
    created.Done(
        [](const engine::Handle<TutorHand>& hand) {
            if (hand) {
                hand->SetOffset(0, STEP_HAND_OFFSET_Y);
            }
        },
        [](const std::exception_ptr&) {});
}

// At once, without the hand's fade.
void ComplexTutorStep::DestroyHand(const HandPromise& hand)
{
    // If the hand is still being created, this waits for it and destroys it on arrival; a failed
    // or empty one needs nothing.
    hand.Done(
        [](const engine::Handle<TutorHand>& created) {
            if (created) {
                engine::Object::Destroy(&created->GetGameObject());
            }
        },
        [](const std::exception_ptr&) {});
}

std::function<engine::Promise<void>()> ComplexTutorStep::WhileAlive(
    const AliveGuard& alive, std::function<engine::Promise<void>()> next, const char* reason)
{
    // The token is checked when the link runs, not when it is built. `reason` is kept as a bare
    // pointer, so it must outlive the link, as a string literal does.
    return [token = alive.Token(), next = std::move(next), reason] {
        return token.expired() ? engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(reason)))
                               : next();
    };
}
