/*
 * Switches tree parts on and off from a level and a phase. Both ShowStage methods first compare
 * the request with the stored level and phase and return on a repeat, otherwise they store it
 * before choosing parts. Visibility then goes through Show, which skips a handle that is not set.
 */
#include "Utils/AnimationController/TreeAnimationController.h"

void TreeAnimationController::ShowStage(int levelId)
{
    if (levelId == _currentLevelId && _currentPhase == UNKNOWN_PHASE) {
        return;
    }
    _currentLevelId = levelId;
    _currentPhase = UNKNOWN_PHASE;
    // Returns with the level stored but the parts untouched, so what an earlier stage showed stays
    // as it was.
    if (levelId != 4 && levelId != 6) {
        return;
    }
    ShowTrunk(st3);
    Show(leaves3, false);
    Show(fruit3, false);
    Show(flower3, false);
    Show(leaves4, true);
}

void TreeAnimationController::ShowStage(int levelId, int phase)
{
    if (levelId == _currentLevelId && phase == _currentPhase) {
        return;
    }
    _currentLevelId = levelId;
    _currentPhase = phase;
    switch (levelId) {
    case 1:
        ShowSize({st1, leaves1, flower1, fruit1}, phase, false);
        break;
    case 2:
        ShowSize({st2, leaves2, flower2, fruit2}, phase, false);
        break;
    case 3:
    case 5:
        ShowSize({st3, leaves3, flower3, fruit3}, phase, true);
        break;
    default:
        break;
    }
}

void TreeAnimationController::ShowSize(const Size& size, int phase, bool hasDryLeaves)
{
    ShowTrunk(size.Trunk);
    // Any other phase changes the trunk only; leaves, flowers and fruit keep their state.
    if (phase != PHASE1 && phase != PHASE2 && phase != PHASE3) {
        return;
    }
    Show(size.Leaves, true);
    Show(size.Flower, phase == PHASE2);
    Show(size.Fruit, phase == PHASE3);
    if (hasDryLeaves) {
        Show(leaves4, false);
    }
}

void TreeAnimationController::ShowTrunk(const engine::Handle<engine::GameObject>& trunk)
{
    // Compares addresses, not contents, so the argument must be st1, st2 or st3 itself. Size holds
    // references for this reason: a copied handle would match none and hide all three trunks.
    for (const auto* size : {&st1, &st2, &st3}) {
        Show(*size, size == &trunk);
    }
}

void TreeAnimationController::Show(const engine::Handle<engine::GameObject>& part, bool visible)
{
    if (part) {
        part->SetActive(visible);
    }
}
