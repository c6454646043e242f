/*
 * Drives the trainer's skeleton animation: the event's state picks an idle pose, and a whistle
 * runs into a looping stopwatch. Loops and whistles go through the same animation handle, and both
 * tolerate its absence.
 */
#include "UI/Screens/Offers/Meta4/Meta4Trainer.h"

#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

#include "engine/scene/GameObject.h"

void Meta4Trainer::Hide() { GetGameObject().SetActive(false); }

void Meta4Trainer::Show() { GetGameObject().SetActive(true); }

void Meta4Trainer::ShowState(Meta4State state)
{
    switch (state) {
    case Meta4State::Task3Active:
    case Meta4State::Task3Reward:
    case Meta4State::Task3End:
        Idle2();
        return;
    case Meta4State::Task4Active:
    case Meta4State::Task4Reward:
        Idle3();
        return;
    // States not listed above fall back to idle_1, so a new state that needs another pose must get
    // its own case.
    default:
        Idle1();
        return;
    }
}

void Meta4Trainer::Loop(const std::string& animation)
{
    if (SpineSkeletonGraphicAnimationController* animated = trainer.Get()) {
        animated->Play(animation, true);
    }
}

engine::Promise<void> Meta4Trainer::Whistle(const std::string& whistle, const std::string& timer)
{
    if (_activePromise) {
        _activePromise->Done();
    }
    SpineSkeletonGraphicAnimationController* animated = trainer.Get();
    // Without an animation the promise is already resolved, so a scene chained to the whistle goes
    // on instead of hanging.
    _activePromise = animated != nullptr ? animated->PlaySequence({whistle, timer}, true) : engine::Promise<void>::Resolved();
    return *_activePromise;
}

void Meta4Trainer::OnDestroy()
{
    if (_activePromise) {
        _activePromise->Done();
    }
}
