/*
 * Drives the glass through its looping poses and the fill between them. The looping calls switch
 * the object on themselves, but the fill only plays, so the glass has to be shown before it.
 */
#include "UI/Screens/Offers/Meta4/Meta4Cocktail.h"

#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/scene/GameObject.h"

void Meta4Cocktail::Hide() { GetGameObject().SetActive(false); }

void Meta4Cocktail::Show() { GetGameObject().SetActive(true); }

void Meta4Cocktail::ShowLooping(const std::string& animation)
{
    Show();
    if (SpineSkeletonGraphicAnimationController* animated = cocktail.Get()) {
        animated->Play(animation, true);
    }
}

void Meta4Cocktail::ShowEmptyBefore() { ShowLooping("st_0"); }

engine::Promise<void> Meta4Cocktail::ShowFill()
{
    SpineSkeletonGraphicAnimationController* animated = cocktail.Get();
    // Without an animation the promise is already resolved, so a scene waiting on it goes on.
    _activePromise = animated != nullptr ? animated->PlaySequence({"st_0-1", "st_1"}, true) : engine::Promise<void>::Resolved();
    return *_activePromise;
}

void Meta4Cocktail::ShowEmptyAfter() { ShowLooping("st_2"); }

void Meta4Cocktail::OnDestroy()
{
    if (_activePromise) {
        _activePromise->Done();
    }
}
