/*
 * Each run makes a new promise and a new listener on energy removal, and the first removal
 * resolves that promise. End drops the listener before it rejects the promise, so a later spend
 * cannot reach an ended run.
 */
#include "User/ActionsByRules/Rules/UserABREnergySpendRule.h"

#include "Game.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

engine::Promise<void> UserABREnergySpendRule::Execute()
{
    UserStoryEnergy* energy = Game::User != nullptr ? Game::User->StoryEnergy.get() : nullptr;
    if (energy == nullptr) {
        return FailAfter(WAIT_TIME, "No story energy");
    }
    engine::Promise<void> spent;
    _waitSpendEnergyPromise = spent;
    _spendListener.Dispose();
    _spendListener = energy->OnRemove.Subscribe([spent] { Utils::ResolveOnce(spent); });
    return spent;
}

void UserABREnergySpendRule::End()
{
    _spendListener.Dispose();
    RejectPending(_waitSpendEnergyPromise);
    UserABRRuleAbstract::End();
}
