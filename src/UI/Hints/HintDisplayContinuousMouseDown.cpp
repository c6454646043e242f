/*
 * Turns a press held for 0.7 seconds into a shown hint, with one timer that a new press restarts.
 */
#include "UI/Hints/HintDisplayContinuousMouseDown.h"

void HintDisplayContinuousMouseDown::OnPointerDown(engine::PointerEventData&)
{
    _openTimer.Kill();
    _openTimer = engine::Sequence::Create()
                     .AppendInterval(OpenDelay)
                     .AppendCallback([this] { ShowHint.SetValue(true); })
                     .SetLink(LifeToken());
}

void HintDisplayContinuousMouseDown::OnPointerUp(engine::PointerEventData&)
{
    // Releasing at 0.5 seconds stops the pending show.
    _openTimer.Kill();
    ShowHint.SetValue(false);
}

void HintDisplayContinuousMouseDown::DoOnDestroy()
{
    _openTimer.Kill();
    HintDisplayBase::DoOnDestroy();
}
