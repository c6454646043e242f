/*
 * Swaps only the final activation step; the lookup and the failure cases stay those of the base
 * Execute.
 */
#include "User/ActionsByRules/Actions/UserABRSetStatusNoTimeAction.h"

#include "User/ActionsByRules/IRuleOffer.h"

void UserABRSetStatusNoTimeAction::Activate(IRuleOffer& offer) const { offer.ActivateByServerRuleNoTime(); }
