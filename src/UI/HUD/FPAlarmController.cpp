/*
 * Routes the button's tap to the pass icon's handler; Init drops any earlier subscription first,
 * so calling it again does not make one tap count twice.
 */
#include "UI/HUD/FPAlarmController.h"

#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/GameChecks.h"

void FPAlarmController::Init()
{
    _clickSub.Dispose();
    _clickSub = onClick().Subscribe([](engine::Unit) { UserOfferFarmerPass::onIconClick(true).Done(); });
}

bool FPAlarmController::NeedDraw()
{
    return UserOfferFarmerPass::getOfferFarmerPass() != nullptr || GameChecks().IsFarmerPassAvailable();
}

void FPAlarmController::OnDestroy()
{
    BasicButtonWithAlarm::OnDestroy();
    _clickSub.Dispose();
}
