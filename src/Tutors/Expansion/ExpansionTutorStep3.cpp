/*
 * Chains three parts into one promise: a hand on the expansion, a wait for the purchase window,
 * and a hand on that window's buy button. The hand's handle lives in the tutor, so each part can
 * close the one before. Hands are made asynchronously, so each callback tests again that its
 * target is still there. Dispose breaks the wait by rejecting it.
 */
#include "Tutors/Expansion/ExpansionTutorStep3.h"

#include "Game.h"
#include "Map/MapHome.h"
#include "Tutors/Expansion/ExpansionTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <exception>
#include <stdexcept>

namespace {

// For a hand that arrives after its target has gone: it was never stored in the tutor, so
// CloseTutorHand could not reach it.
void DestroyExpansionHand(const engine::Handle<TutorHand>& hand)
{
    if (hand) {
        engine::Object::Destroy(&hand->GetGameObject());
    }
}

// The window's content sits below its root, wherever its template puts the button.
engine::GameObject* FindExpansionBuyButton(const engine::GameObject& node)
{
    // Searches depth first: a child's name is tested before its own children, and the first match
    // wins. The starting node itself is not tested.
    for (engine::GameObject* child : node.Children()) {
        if (child->Name() == ExpansionTutorStep3::BUY_BUTTON) {
            return child;
        }
        if (engine::GameObject* found = FindExpansionBuyButton(*child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

ExpansionTutorStep3::~ExpansionTutorStep3() { _windowOpen.Dispose(); }

engine::Promise<void> ExpansionTutorStep3::Run()
{
    if (auto guard = Guard()) {
        return *guard;
    }
    // The continuations hold a raw this, and the weak token tells them whether the step still
    // exists. In the first one a gone step gives a rejected promise, which skips the second.
    const std::weak_ptr<const bool> token = _alive.Token();
    return ShowHandOnExpansion()
        .Then([this, token] {
            return !token.expired() ? WaitForWindow()
                                    : engine::Promise<engine::Handle<AbstractWindow>>::Rejected(
                                        std::make_exception_ptr(std::runtime_error("expansion step gone")));
        })
        .Then([this, token](const engine::Handle<AbstractWindow>& window) {
            if (!token.expired()) {
                CloseTutorHand();
                // Not waited for: the step's promise resolves while this hand may still be in the
                // making.
                ShowHandOnBuyButton(window);
            }
        });
}

engine::Promise<void> ExpansionTutorStep3::ShowHandOnExpansion()
{
    // Tells Run when to go on. It is resolved after a failed creation too, because the hand is
    // only a help and the window can be opened without it.
    engine::Promise<void> shown;
    CloseTutorHand();
    MapHome* home = ExpansionTutor::Home();
    engine::GameObject* container = home != nullptr ? home->ObjectsContainer.Get() : nullptr;
    if (container == nullptr) {
        // Without the map's layer the step goes on without the hand.
        shown.Resolve();
        return shown;
    }
    // A map hand, on the objects' layer rather than on one object.
    TutorHand::CreateHand(container->GetTransform())
        .Done(_alive.Wrap([this, shown](const engine::Handle<TutorHand>& hand) mutable {
            // The home map may have been left while the hand was being made.
            if (hand && ExpansionTutor::Home() != nullptr) {
                engine::Transform& transform = hand->GetTransform();
                transform.SetPosition(Tutor().ExpansionPos());
                const engine::Vector3 scale = transform.LocalScale();
                // Multiplies the hand's own scale instead of replacing it, and leaves z as it was.
                transform.SetLocalScale({scale.x * EXPANSION_HAND_SCALE, scale.y * EXPANSION_HAND_SCALE, scale.z});
                Tutor().TutorHand = hand;
            } else {
                DestroyExpansionHand(hand);
            }
            shown.Resolve();
        }),
            [shown](const std::exception_ptr&) mutable { shown.Resolve(); });
    return shown;
}

engine::Promise<engine::Handle<AbstractWindow>> ExpansionTutorStep3::WaitForWindow()
{
    // A wait still pending is shared, so that only one subscription runs at a time.
    if (_waitForWindow.has_value() && _waitForWindow->IsPending()) {
        return *_waitForWindow;
    }
    _waitForWindow = engine::Promise<engine::Handle<AbstractWindow>>();
    if (WindowsController* windows = Game::Windows()) {
        _windowOpen = windows->WindowOpenEvent.Subscribe([this](AbstractWindow* window) {
            // Other windows are passed over and the subscription stays until the right one opens.
            if (window == nullptr || window->ClassName() != PURCHASE_WINDOW) {
                return;
            }
            _windowOpen.Dispose();
            if (_waitForWindow->IsPending()) {
                _waitForWindow->Resolve(engine::Handle<AbstractWindow>(window));
            }
        });
    }
    return *_waitForWindow;
}

void ExpansionTutorStep3::CloseTutorHand()
{
    // The handle is tested because the hand may already have gone by itself.
    if (Tutor().TutorHand) {
        Tutor().TutorHand->Close();
    }
}

void ExpansionTutorStep3::ShowHandOnBuyButton(const engine::Handle<AbstractWindow>& window)
{
    engine::GameObject* button = window ? FindExpansionBuyButton(window->GetGameObject()) : nullptr;
    TutorHand::CreateHandUI(button != nullptr ? &button->GetTransform() : nullptr, 0.0f)
        .Done(_alive.Wrap([this, window](const engine::Handle<TutorHand>& hand) {
            // If the window closed while the hand was being made, the hand is destroyed and not
            // stored.
            if (window) {
                Tutor().TutorHand = hand;
            } else {
                DestroyExpansionHand(hand);
            }
        }),
            [](const std::exception_ptr&) {});
}

void ExpansionTutorStep3::Dispose()
{
    // Unsubscribes first, so that no later window reaches this step. The rejection then ends Run's
    // chain before the buy button's hand is asked for.
    _windowOpen.Dispose();
    if (_waitForWindow.has_value() && _waitForWindow->IsPending()) {
        _waitForWindow->Reject(std::make_exception_ptr(std::runtime_error("expansion tutorial disposed")));
    }
}
