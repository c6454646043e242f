/*
 * Puts the tortoise at the places of the camp and plays its animations for the scenes. The calls
 * that only place it resolve at once, while the Goto calls walk it to a place and resolve when the
 * time is up. A walk starts from where the tortoise stands and does not switch it on, so a scene
 * shows and places it first.
 */
#include "UI/Screens/Offers/Meta4/Meta4Tortoise.h"

#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

// The state makes no difference: the tortoise is hidden in each, and the other calls bring it out.
void Meta4Tortoise::ShowState(Meta4State) { HideMe(); }

void Meta4Tortoise::HideMe() { GetGameObject().SetActive(false); }

void Meta4Tortoise::ShowMe() { GetGameObject().SetActive(true); }

// Copies the anchored position as it is, so a place has to share the tortoise's parent and anchors
// for the two to match on screen.
void Meta4Tortoise::PlaceAt(const engine::Handle<engine::RectTransform>& place)
{
    if (rectTransform.Get() != nullptr && place.Get() != nullptr) {
        rectTransform->SetAnchoredPosition(place->AnchoredPosition());
    }
}

void Meta4Tortoise::Loop(const std::string& animation)
{
    if (SpineSkeletonGraphicAnimationController* animated = tortoise.Get()) {
        animated->Play(animation, true);
    }
}

void Meta4Tortoise::IdleWheel()
{
    ShowMe();
    PlaceAt(posWheel1);
    Loop("idle_wheel");
}

// Ends at the place where ShowOutWheel puts the tortoise without a walk.
engine::Promise<void> Meta4Tortoise::GotoWheel(float duration) { return GoTo(duration, posWheel2, "walk_wheel", "idle_wheel"); }

engine::Promise<void> Meta4Tortoise::GotoPool(float duration) { return GoTo(duration, posPool2, "walk_pool", "idle_pool"); }

engine::Promise<void> Meta4Tortoise::GotoYoga(float duration) { return GoTo(duration, posYoga2, "walk_yoga", "idle_yoga"); }

engine::Promise<void> Meta4Tortoise::GoTo(float duration, const engine::Handle<engine::RectTransform>& place,
    const std::string& move, const std::string& idle)
{
    // Rejected rather than resolved, so steps chained on the walk do not run as if it had taken
    // place.
    if (rectTransform.Get() == nullptr || tortoise.Get() == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    if (_activePromise) {
        _activePromise->Done();
    }
    tortoise->Play(move, true);
    // Without a place the tortoise walks on the spot, and the promise still takes the full
    // duration.
    if (place.Get() != nullptr) {
        const engine::Handle<engine::RectTransform> rect = rectTransform;
        engine::Tween::To([rect] { return rect.Get() != nullptr ? rect->AnchoredPosition() : engine::Vector2{}; },
            [rect](engine::Vector2 value) {
                if (rect.Get() != nullptr) {
                    rect->SetAnchoredPosition(value);
                }
            },
            place->AnchoredPosition(), duration)
            .SetLink(LifeToken());
    }
    const engine::Handle<Meta4Tortoise> self(this);
    // The walk's end is timed by this wait, not by the tween; both get the same duration. The
    // promise kept is the one after the idle loop starts, so whatever the caller chains on it
    // finds the tortoise already idle.
    _activePromise = Utils::Wait(duration).Then([self, idle] {
        if (self.Get() != nullptr) {
            self->Loop(idle);
        }
    });
    return *_activePromise;
}

// Starts no animation, so the one already playing goes on at the new place; ShowNearTable does the
// same, while the pool and yoga calls start their own idle.
engine::Promise<void> Meta4Tortoise::ShowOutWheel()
{
    ShowMe();
    PlaceAt(posWheel2);
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> Meta4Tortoise::ShowNearTable()
{
    ShowMe();
    PlaceAt(posTable1);
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> Meta4Tortoise::ShowNearPool()
{
    ShowMe();
    Loop("idle_pool");
    PlaceAt(posPool1);
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> Meta4Tortoise::ShowNearYoga()
{
    ShowMe();
    Loop("idle_yoga");
    PlaceAt(posYoga1);
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> Meta4Tortoise::ShowDrinkCocktail()
{
    SpineSkeletonGraphicAnimationController* animated = tortoise.Get();
    // Unlike a walk, a drink without an animation counts as done, and the scene goes on.
    return animated != nullptr ? animated->PlaySequence({"coctail", "idle_wheel"}, true) : engine::Promise<void>::Resolved();
}

void Meta4Tortoise::OnDestroy()
{
    if (_activePromise) {
        _activePromise->Done();
    }
}
