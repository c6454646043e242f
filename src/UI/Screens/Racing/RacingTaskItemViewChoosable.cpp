/*
 * Owns at most one selection subscription: storing a new one ends the old, and clearing or
 * destroying the view ends the last.
 */
#include "UI/Screens/Racing/RacingTaskItemViewChoosable.h"

void RacingTaskItemViewChoosable::SetSubscription(engine::Disposable subscription)
{
    _chooseSubscription.Dispose();
    _chooseSubscription = std::move(subscription);
}

void RacingTaskItemViewChoosable::ClearSubscription() { _chooseSubscription.Dispose(); }

void RacingTaskItemViewChoosable::OnDestroy() { _chooseSubscription.Dispose(); }
