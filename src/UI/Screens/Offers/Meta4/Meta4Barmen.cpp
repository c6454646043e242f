/*
 * Shows or hides the barman and plays his clips; the latest shake promise is kept so that
 * OnDestroy can call Done on it.
 */
#include "UI/Screens/Offers/Meta4/Meta4Barmen.h"

#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/scene/GameObject.h"

void Meta4Barmen::Hide() { GetGameObject().SetActive(false); }

void Meta4Barmen::Show() { GetGameObject().SetActive(true); }

void Meta4Barmen::ShowIdle()
{
    Show();
    if (SpineSkeletonGraphicAnimationController* animated = barmen.Get()) {
        animated->Play("idle", true);
    }
}

engine::Promise<void> Meta4Barmen::ShowShake()
{
    // Does not make the node visible, unlike ShowIdle. Without an animation controller the promise
    // is already resolved, so the caller's scene goes on.
    SpineSkeletonGraphicAnimationController* animated = barmen.Get();
    _activePromise = animated != nullptr ? animated->PlaySequence({"coctail", "idle"}, true) : engine::Promise<void>::Resolved();
    return *_activePromise;
}

void Meta4Barmen::OnDestroy()
{
    if (_activePromise) {
        _activePromise->Done();
    }
}
